#include "BackendProbe.h"

#include "QtAccessibility.h"
#include "QtForm.h"
#include "QtFormWindow.h"
#include "QtMenuItem.h"
#include "QtRichEdit.h"
#include "QtWinControl.h"
#include "controls/TComboBox.h"
#include "controls/TForm.h"
#include "controls/TGraphicControl.h"
#include "controls/TMenuItem.h"
#include "controls/TRichEdit.h"

#include <QAction>
#include <QComboBox>
#include <QWidget>

QWidget* BackendProbe::Widget(TWinControl* Control) {
    return QtWinControl::Of(&Control->HandleNeeded(QtAccessibility::Key()))->Widget();
}

bool BackendProbe::HasWidget(const TWinControl* Control) {
    return Control->Handle(QtAccessibility::Key()) != nullptr;
}

QWidget* BackendProbe::Window(const TForm* Form) {
    return dynamic_cast<QtForm*>(Form->Handle(QtAccessibility::Key()))->FormWindow();
}

QComboBox* BackendProbe::ComboBox(TComboBox* Box) {
    return static_cast<QComboBox*>(Widget(Box));
}

QTextDocument* BackendProbe::Document(TRichEdit* Box) {
    return dynamic_cast<QtRichEdit*>(&Box->HandleNeeded(QtAccessibility::Key()))->Document();
}

QWidget* BackendProbe::FocusWidget(const TForm* Form) {
    return Window(Form)->focusWidget();
}

QAction* BackendProbe::Action(const TMenuItem* Item) {
    return static_cast<QtMenuItem*>(Item->Handle(QtMenuItem::Key()))->Action();
}

void BackendProbe::Mouse(TWinControl* Control, unsigned Msg, std::intptr_t Keys,
                         const TPoint& Pos) {
    Control->MouseMessage(QtWinControl::Key(), Msg, Keys, Pos);
}

void BackendProbe::LeaveWindow(TWinControl* Control) {
    Control->MouseLeaveWindow(QtWinControl::Key());
}

void BackendProbe::EnterWindow(TWinControl* Control) {
    Control->MouseEnterWindow(QtWinControl::Key());
}

void BackendProbe::Paint(TWinControl* Control, QPainter& Painter, const TRect& Region,
                         const QImage* Surface) {
    Control->PaintHandler(QtWinControl::Key(), Painter, Region, Surface, TPoint());
}

QImage BackendProbe::Grab(TWinControl* Control) {
    return Widget(Control)->grab().toImage();
}

QImage BackendProbe::Grab(TWinControl* Control, const TRect& Rect) {
    return Widget(Control)->grab(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height())).toImage();
}

void BackendProbe::Activate(TForm* Form, bool Active) {
    Form->WindowActivationChanged(QtForm::Key(), Active);
}

QAccessibleInterface* BackendProbe::Accessible(TControl* Control) {
    return QtAccessibility::InterfaceOf(Control);
}

void BackendProbe::TapAccessibility(std::function<void(QAccessibleEvent&)> Tap) {
    QtAccessibility::SetEventTap(std::move(Tap));
}
