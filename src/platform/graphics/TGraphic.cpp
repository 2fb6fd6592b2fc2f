/*
 * Fires OnChange only when Transparent really changes. CopyStateFrom copies the base flags
 * silently, without firing and without touching OnChange.
 */
#include "graphics/TGraphic.h"

#include "base/CallEvent.h"
void TGraphic::SetTransparent(bool Value) {
    if (Value != FTransparent) {
        FTransparent = Value;
        Changed();
    }
}

void TGraphic::Changed() {
    CallEvent(OnChange, this);
}

void TGraphic::CopyStateFrom(const TGraphic& Source) {
    FTransparent = Source.FTransparent;
    FPaletteModified = Source.FPaletteModified;
}
