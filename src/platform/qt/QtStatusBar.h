#pragma once
// The back end of a status bar: a plain control window that the bar paints itself, with Qt's
// size grip in its lower right corner when the bar asks for one.

#include "QtWinControl.h"

class QSizeGrip;
class TStatusBar;

class QtStatusBar : public QtWinControl {
public:
    explicit QtStatusBar(TStatusBar* StatusBar);

    void SetBounds(const TRect& Bounds) override;
    void SetSizeGripShown(bool Shown);

private:
    void PlaceSizeGrip();

    QSizeGrip* FSizeGrip; // a child of the widget
};
