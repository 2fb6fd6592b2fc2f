#include "TRadioPanel.h"

TRadioPanel::TRadioPanel(TComponent* AOwner)
    : TCustomPanel(AOwner), FLines(std::make_unique<TStrings>()) {
    // The panel paints no text, so a name given later must not become its caption.
    SetControlStyle(ControlStyle() & ~TControlStyle(csSetCaption));
    SetBounds(Left(), Top(), 194, 100);
    SetBevelOuter(bvNone);
    Hide();
}

// The string list goes before the panel part.
TRadioPanel::~TRadioPanel() {
    FLines.reset();
}

void TRadioPanel::SetLines(TStrings* Value) {
    if (Value == FLines.get()) {
        return;
    }
    // No list to copy leaves no text, as an empty one would.
    if (Value == nullptr) {
        FLines->Clear();
        return;
    }
    FLines->Assign(*Value);
}

void TRadioPanel::SetFinalAnchors(TAnchors Value) {
    FFinalAnchors = Value;
    if (FInPopup) {
        SetAnchors(Value);
    }
}

void TRadioPanel::SetPlaceName(const QString& Value) {
    if (Value != FPlaceName) {
        FPlaceName = Value;
        AccessibleChanged(TAccessibleChange::Name);
    }
}
