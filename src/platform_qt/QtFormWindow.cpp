#include "QtFormWindow.h"

#include "QtForm.h"
#include "controls/TForm.h"
#include "graphics/QtRectConversions.h"
#include "system/ExceptionBoundary.h"
#include "system/TApplication.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QMenuBar>
#include <QWindow>

QtFormWindow::QtFormWindow(QtForm* Handle, TForm* Form, QWidget* Client)
    : FHandle(Handle), FForm(Form), FClient(Client) {
    // The client and the menu bar above it cover the whole window, which therefore has no
    // background of its own to fill at every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FClient->setParent(this);
    FClient->show();
}

// Made when a menu is first attached or shown: most windows never have one, and a bar costs a
// style icon and widgets.
QMenuBar* QtFormWindow::MenuBar() {
    if (FMenuBar == nullptr) {
        FMenuBar = new QMenuBar(this);
        FMenuBar->setNativeMenuBar(false);
        FMenuBar->hide();
    }
    return FMenuBar;
}

void QtFormWindow::SetMenuBarShown(bool Shown) {
    if (!Shown && FMenuBar == nullptr) {
        return;
    }
    MenuBar()->setVisible(Shown);
    LayoutChildren();
}

bool QtFormWindow::MenuBarShown() const {
    return FMenuBar != nullptr && FMenuBar->isVisibleTo(this);
}

int QtFormWindow::MenuBarHeight() const {
    return MenuBarShown() ? StyleMenuBarHeight() : 0;
}

int QtFormWindow::StyleMenuBarHeight() {
    // The classic 20 pixels, or more where the style's entries are taller: a bar lower than
    // its entries shows none of them, only its overflow arrow. Asked once of a bar with one
    // entry, so that the height does not change as the menus are filled.
    static const int height = [] {
        QMenuBar probe;
        probe.setNativeMenuBar(false);
        probe.addAction(QStringLiteral("&File"));
        return std::max(TForm::kMenuBarHeight, probe.sizeHint().height());
    }();
    return height;
}

void QtFormWindow::LayoutChildren() {
    const int menu = MenuBarHeight();
    if (FMenuBar != nullptr) {
        FMenuBar->setGeometry(0, 0, width(), menu);
    }
    FClient->setGeometry(0, menu, width(), std::max(0, height() - menu));
}

void QtFormWindow::resizeEvent(QResizeEvent* /*Event*/) {
    LayoutChildren();
    if (!FHandle->IsSyncing()) {
        const auto syncing = FHandle->Syncing();
        Guarded(FForm, [this] {
            FForm->WindowResized(QtForm::Key(), width(), height() - MenuBarHeight());
        });
    }
}

void QtFormWindow::moveEvent(QMoveEvent* /*Event*/) {
    if (!FHandle->IsSyncing()) {
        const auto syncing = FHandle->Syncing();
        Guarded(FForm, [this] { FForm->WindowMoved(QtForm::Key(), pos().x(), pos().y()); });
    }
}

void QtFormWindow::closeEvent(QCloseEvent* Event) {
    // The form decides: hide, free or end the program.
    Event->ignore();
    Guarded(FForm, [this] { FForm->WindowCloseRequested(QtForm::Key()); });
}

void QtFormWindow::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::ActivationChange) {
        const bool active = isActiveWindow();
        Guarded(FForm, [this, active] { FForm->WindowActivationChanged(QtForm::Key(), active); });
    } else if (Event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates states = windowState();
        const TWindowState state = states.testFlag(Qt::WindowMinimized)   ? wsMinimized
                                   : states.testFlag(Qt::WindowMaximized) ? wsMaximized
                                                                          : wsNormal;
        Guarded(FForm, [this, state] { FForm->WindowStateChanged(QtForm::Key(), state); });
    }
    QWidget::changeEvent(Event);
}

bool QtFormWindow::AwaitingFirstPaint() {
    if (FAwaitingFirstPaint && windowHandle() != nullptr && windowHandle()->isExposed()) {
        FAwaitingFirstPaint = false;
    }
    return FAwaitingFirstPaint;
}

void QtFormWindow::showEvent(QShowEvent* Event) {
    FAwaitingFirstPaint = true;
    if (!FFirstFramePainted && IsMainForm() && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
    }
    QWidget::showEvent(Event);
}

bool QtFormWindow::IsMainForm() const {
    return Application != nullptr && Application->MainForm() == FForm;
}

bool QtFormWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Expose && Watched == windowHandle() &&
        windowHandle()->isExposed() && !FFirstFramePainted) {
        FFirstFramePainted = true;
        windowHandle()->removeEventFilter(this);
        PaintUnseen();
    }
    return QWidget::eventFilter(Watched, Event);
}

// Controls may change the window at their first paint: the board photograph centres itself,
// the circles add their menu entries. Painted straight to the screen, the main window's
// first frame would show it as it was before, and a second frame, after the first has
// reached the screen, as it is. So the first frame is painted once into the window's
// backing store unseen, and then, settled, by Qt for the screen. Only the controls settle, so
// only where they stand in the client is painted unseen (the rest is bare background, painted
// for the screen all the same); the menu bar is painted once, with the entries they add.
void QtFormWindow::PaintUnseen() {
    QBackingStore* store = backingStore();
    if (store == nullptr) {
        return;
    }
    // The size Qt's own paint gives the store, so that it is not made again for that.
    if (store->size() != size()) {
        store->resize(size());
    }
    const QRegion controls = ControlsRegion();
    if (controls.isEmpty()) {
        return;
    }
    store->beginPaint(controls.translated(FClient->pos()));
    FClient->render(store->paintDevice(), FClient->pos(), controls,
                    DrawWindowBackground | DrawChildren);
    store->endPaint();
}

// Where the form's visible controls stand, in the client's coordinates.
QRegion QtFormWindow::ControlsRegion() const {
    QRegion region;
    for (int i = 0; i < FForm->ControlCount(); ++i) {
        const TControl* control = FForm->Controls(i);
        if (control->Visible()) {
            region += ToQRect(control->BoundsRect());
        }
    }
    return region & FClient->rect();
}

void QtFormWindow::hideEvent(QHideEvent* Event) {
    FAwaitingFirstPaint = false;
    QWidget::hideEvent(Event);
}
