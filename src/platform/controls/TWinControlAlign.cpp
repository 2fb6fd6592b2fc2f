// TWinControl's layout of its children: anchored children follow a change of the client size,
// then the aligned ones are placed.

#include "controls/TWinControl.h"

void TWinControl::ClientSizeChanged(int /*OldWidth*/, int /*OldHeight*/) {
    FLastClientWidth = ClientWidth();
    FLastClientHeight = ClientHeight();
    if (IsLoading()) {
        return;
    }
    for (TControl* child : FControls) {
        if (child->Align() == alNone) {
            child->ApplyAnchors({});
        }
    }
    AlignControls();
}

void TWinControl::AlignControls() {
    if (IsLoading()) {
        return;
    }
    TRect rest = ClientRect();
    const auto place = [&](TAlign which) {
        for (TControl* c : FControls) {
            if (c->Align() != which || !c->Visible()) {
                continue;
            }
            switch (which) {
            case alTop:
                c->SetBounds(rest.Left, rest.Top, rest.Width(), c->Height());
                rest.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(rest.Left, rest.Bottom - c->Height(), rest.Width(), c->Height());
                rest.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(rest.Left, rest.Top, c->Width(), rest.Height());
                rest.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(rest.Right - c->Width(), rest.Top, c->Width(), rest.Height());
                rest.Right -= c->Width();
                break;
            case alClient:
                c->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height());
                break;
            case alNone:
                break;
            }
        }
    };
    for (TAlign which : {alTop, alBottom, alLeft, alRight, alClient}) {
        place(which);
    }
}
