// TWinControl's layout of its children: anchored children follow a change of the client size,
// then the aligned ones are placed; children grow to translated texts longer than English.

#include "controls/TWinControl.h"
#include "ws/WSWinControl.h"

#include <algorithm>

// Records the client size that BoundsChanged compares against next time, even while loading;
// Loaded aligns afterwards. Only alNone children follow their anchors, and aligned ones are placed
// afterwards.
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

// Hands out a shrinking rest rectangle: visible alTop children in list order, then alBottom,
// alLeft and alRight, and last alClient, which takes what remains. Example: in a 200x100 client,
// an alTop 20 high gets (0,0,200,20), an alLeft 30 wide gets (0,20,30,80), and an alClient gets
// 170x80 at (30,20).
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

// Depth first, so inner controls grow, and widen what holds them, before their holder grows to its
// own text. The list is copied because resizing may change it.
void TWinControl::GrowToTranslatedTexts() {
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children) {
        auto* win = qobject_cast<TWinControl*>(c);
        if (win != nullptr && win->Visible() && ContainsControl(win)) {
            win->GrowToTranslatedTexts();
            win->GrowToTranslatedText();
        }
    }
}

// Needs a window and a parent. The anchored side stays put: with akRight only the control moves
// left by the whole growth, with both or neither by Div(grow, 2), and with akLeft only not at all,
// never below 0. Example: Left 50, Width 80, needed 100, akRight only gives newLeft 30, the parent
// fits a right edge of 130, and the width becomes 100.
void TWinControl::GrowToTranslatedText() {
    const int needed = FHandle != nullptr ? FHandle->WidthForTranslatedText() : 0;
    if (needed <= Width() || Parent() == nullptr) {
        return;
    }
    const int grow = needed - Width();
    const bool left = Anchors().testFlag(akLeft);
    const bool right = Anchors().testFlag(akRight);
    int newLeft = Left();
    if (right && !left) {
        newLeft -= grow;
    } else if (left == right) {
        newLeft -= Div(grow, 2);
    }
    newLeft = std::max(0, newLeft);
    Parent()->MakeRoomFor(newLeft + needed);
    SetBounds(newLeft, Top(), needed, Height());
}

// Right is in client coordinates. The parent is asked for this control's right edge plus the
// shortfall; the check repeats because widening the parent may already have widened an anchored
// control.
void TWinControl::MakeRoomFor(int Right) {
    if (Right <= ClientWidth()) {
        return;
    }
    // The holder widens first: a control anchored on both sides widens with it.
    if (Parent() != nullptr) {
        Parent()->MakeRoomFor(Left() + Width() + Right - ClientWidth());
    }
    if (Right > ClientWidth()) {
        SetBounds(Left(), Top(), Width() + Right - ClientWidth(), Height());
    }
}
