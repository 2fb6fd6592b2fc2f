/*
 * A push button control backed by a QtButton widget. Its caption, default flag and cancel flag are
 * stored here and pushed to the widget, and the widget's click comes back as Click.
 */
#include "TButton.h"

#include "qt/QtButton.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<QtButton>(this)) {
    SetColor(clBtnFace);
    // Gives the default size of 75 x 25 and keeps the current position.
    SetBounds(Left(), Top(), 75, 25);
    SetTabStop(true);
}

QtButton* TButton::Button() const {
    return static_cast<QtButton*>(Handle());
}

void TButton::SetCaption(const QString& Value) {
    TControl::SetCaption(Value);
    Button()->SetText(Value);
}

void TButton::SetDefault(bool Value) {
    if (Value != FDefault) {
        FDefault = Value;
        Button()->SetDefault(Value);
    }
}

void TButton::SetCancel(bool Value) {
    if (Value != FCancel) {
        FCancel = Value;
        Button()->SetCancel(Value);
    }
}

void TButton::ButtonClicked(BackendKey) {
    Click();
}
