#pragma once
// The Qt widget set's status bar: a plain control window that the bar paints itself, with Qt's
// size grip in its lower right corner when the bar asks for one.

#include "QtWinControl.h"
#include "ws/WSStatusBar.h"

class QSizeGrip;
class TStatusBar;

class QtStatusBar : public QtWinControl, public WSStatusBar {
public:
    explicit QtStatusBar(TStatusBar* StatusBar);

    void SetBounds(const TRect& Bounds) override;
    void SetSizeGripShown(bool Shown) override;

private:
    void PlaceSizeGrip();

    QSizeGrip* FSizeGrip; // a child of the widget
};
