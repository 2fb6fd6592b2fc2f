/*
 * Hosts the status bar in a plain control widget and keeps Qt's size grip, a child of that widget,
 * in its lower right corner whenever the bounds change or the grip is shown.
 */
#include "QtStatusBar.h"

#include "QtWidgetHost.h"
#include "controls/TStatusBar.h"

#include <QSizeGrip>

QtStatusBar::QtStatusBar(TStatusBar* StatusBar)
    : QtWinControl(StatusBar, new QtWidgetHost(StatusBar)), FSizeGrip(new QSizeGrip(Widget())) {
    FSizeGrip->resize(FSizeGrip->sizeHint());
    FSizeGrip->hide();
}

void QtStatusBar::SetBounds(const TRect& Bounds) {
    // The widget takes its new size first, so that PlaceSizeGrip measures the new bounds.
    QtWinControl::SetBounds(Bounds);
    PlaceSizeGrip();
}

void QtStatusBar::SetSizeGripShown(bool Shown) {
    FSizeGrip->setVisible(Shown);
    PlaceSizeGrip();
}

void QtStatusBar::PlaceSizeGrip() {
    const QSize bar = Widget()->size();
    // A 400x20 bar with a 16x16 grip puts the grip at (384, 4), flush with the bottom right
    // corner.
    FSizeGrip->move(bar.width() - FSizeGrip->width(), bar.height() - FSizeGrip->height());
}
