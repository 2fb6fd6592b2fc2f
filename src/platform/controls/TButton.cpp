/*
 * Keeps Caption, Default and Cancel in the control and forwards each change to the widget-set
 * button once one exists. PushStateToHandle copies them over when the handle is made, so values
 * set before then still reach it. A press of the native button comes back through ButtonClicked to
 * Click.
 */
#include "controls/TButton.h"

#include "ws/WSButton.h"
#include "ws/WidgetSet.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, THandleCreation::ByDerivedKind) {
    SetColor(clBtnFace);
    SetBounds(Left(), Top(), 75, 25);
    SetTabStop(true);
}

std::unique_ptr<WSWinControl> TButton::CreateWidgetSetObject() {
    std::unique_ptr<WSButton> button = WidgetSet::Current().CreateButton(this);
    // A non-owning pointer kept as the button type, so the calls below need no cast; the handle
    // itself is returned to TWinControl.
    FButton = button.get();
    return button;
}

void TButton::PushStateToHandle() {
    TWinControl::PushStateToHandle();
    // An empty caption and unset roles are not sent to a newly made button.
    if (!Caption().isEmpty()) {
        FButton->SetText(Caption());
    }
    if (FDefault) {
        FButton->SetDefault(true);
    }
    if (FCancel) {
        FButton->SetCancel(true);
    }
}

void TButton::SetCaption(const QString& Value) {
    // The base class stores the caption first, so Caption() already holds Value even when no
    // handle exists yet.
    TControl::SetCaption(Value);
    if (FButton != nullptr) {
        FButton->SetText(Value);
    }
}

void TButton::SetDefault(bool Value) {
    if (Value != FDefault) {
        FDefault = Value;
        if (FButton != nullptr) {
            FButton->SetDefault(Value);
        }
    }
}

void TButton::SetCancel(bool Value) {
    if (Value != FCancel) {
        FCancel = Value;
        if (FButton != nullptr) {
            FButton->SetCancel(Value);
        }
    }
}

void TButton::ButtonClicked(Badge<WSButton>) {
    Click();
}
