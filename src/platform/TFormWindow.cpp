/*
 * The top-level Qt window of a form. It lays out a menu bar above the form's client widget and
 * forwards resizes, moves, closes, activation changes and state changes to the form inside
 * Guarded. While Syncing is set the form is driving the geometry, so resizes and moves are not
 * reported back.
 */
#include "TFormWindow.h"

#include "TApplication.h"
#include "TForm.h"

#include <QCloseEvent>
#include <QMenuBar>

TFormWindow::TFormWindow(TForm* Form, QWidget* Client)
    : FForm(Form), FClient(Client), FMenuBar(new QMenuBar(this)) {
    FClient->setParent(this);
    FClient->show();
    // A non-native bar stays inside the window at a fixed height, which the form counts when
    // converting between outer and client sizes.
    FMenuBar->setNativeMenuBar(false);
    FMenuBar->setFixedHeight(TForm::kMenuBarHeight);
    FMenuBar->hide();
}

void TFormWindow::SetMenuBarShown(bool Shown) {
    FMenuBar->setVisible(Shown);
    LayoutChildren();
}

int TFormWindow::MenuBarHeight() const {
    // isVisibleTo gives the right height even before the window itself is shown.
    return FMenuBar->isVisibleTo(this) ? TForm::kMenuBarHeight : 0;
}

void TFormWindow::LayoutChildren() {
    const int menu = MenuBarHeight();
    FMenuBar->setGeometry(0, 0, width(), menu);
    FClient->setGeometry(0, menu, width(), std::max(0, height() - menu));
}

void TFormWindow::resizeEvent(QResizeEvent* /*Event*/) {
    // Children are laid out on every resize, including resizes the form made itself.
    LayoutChildren();
    if (!Syncing) {
        Guarded(FForm, [this] { FForm->WindowResized(width(), height() - MenuBarHeight()); });
    }
}

void TFormWindow::moveEvent(QMoveEvent* /*Event*/) {
    if (!Syncing) {
        Guarded(FForm, [this] { FForm->WindowMoved(pos().x(), pos().y()); });
    }
}

void TFormWindow::closeEvent(QCloseEvent* Event) {
    // The form decides: hide, free or end the program.
    Event->ignore();
    Guarded(FForm, [this] { FForm->Close(); });
}

void TFormWindow::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::ActivationChange) {
        const bool active = isActiveWindow();
        Guarded(FForm, [this, active] { FForm->WindowActivationChanged(active); });
    } else if (Event->type() == QEvent::WindowStateChange) {
        Guarded(FForm, [this] { FForm->WindowStateChanged(windowState()); });
    }
    QWidget::changeEvent(Event);
}
