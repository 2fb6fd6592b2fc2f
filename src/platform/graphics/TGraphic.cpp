#include "graphics/TGraphic.h"

void TGraphic::SetTransparent(bool Value) {
    if (Value != FTransparent) {
        FTransparent = Value;
        Changed();
    }
}

void TGraphic::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

void TGraphic::CopyStateFrom(const TGraphic& Source) {
    FTransparent = Source.FTransparent;
    FPaletteModified = Source.FPaletteModified;
}
