// TWinControl's child list: inserting, removing and ordering its child controls, and what a
// change of a child's bounds or visibility asks of the parent.

#include "controls/TWinControl.h"

#include "system/Exception.h"
#include "ws/WSWinControl.h"

#include <algorithm>

// Walks up the Parent chain from Control, so it is true for this control itself and for any
// descendant at any depth, and false for nullptr.
bool TWinControl::ContainsControl(const TControl* Control) const {
    for (const TControl* c = Control; c != nullptr; c = c->Parent()) {
        if (c == this) {
            return true;
        }
    }
    return false;
}

// Rejects a windowed control that is this one or one of its ancestors, since that would make the
// parent chain a loop. The child is listed and linked before any window work, so ChildMayShow
// already sees it.
void TWinControl::InsertControl(Badge<TControl>, TControl* Control) {
    auto* win = qobject_cast<TWinControl*>(Control);
    if (win != nullptr && win->ContainsControl(this)) {
        throw EInvalidOperation(
            QStringLiteral("%1 cannot be placed inside itself").arg(win->NamePath()));
    }
    FControls.push_back(Control);
    Control->LinkParent({}, this);
    if (win != nullptr) {
        // An existing window moves under this control's window, made now if need be, and is
        // placed, shown or hidden, and added to the Tab chain. A windowless child gets a window
        // only if this control would show it.
        if (win->HandleAllocated()) {
            win->FHandle->SetParent(&HandleNeeded());
            win->UpdateHandleBounds();
            win->FHandle->ShowHide(win->Visible());
            UpdateTabChain();
            win->CreateShowingHandles();
        } else {
            ChildMayShow(win);
        }
    } else {
        // A graphic child lives on this control's surface, so its rectangle is repainted and the
        // child under the mouse is checked again.
        InvalidateRect(Control->BoundsRect());
        UpdateMouseControl();
    }
    Control->UpdateAnchorRules({});
    if (Control->Align() != alNone) {
        AlignControls();
    }
}

// Unknown controls are ignored. The mouse and capture leave the child first, and CM_MOUSELEAVE is
// skipped when either side is being destroyed.
void TWinControl::RemoveControl(TControl* Control) {
    const auto it = std::find(FControls.begin(), FControls.end(), Control);
    if (it == FControls.end()) {
        return;
    }
    if (FMouseControl == Control) {
        // The mouse cannot stay in a control that leaves its parent.
        FMouseControl = nullptr;
        UpdateCursor();
        if (!IsDestroying() && !Control->IsDestroying()) {
            Control->Perform(CM_MOUSELEAVE, 0, 0);
        }
    }
    if (FCaptureControl == Control) {
        FCaptureControl = nullptr;
    }
    FControls.erase(std::find(FControls.begin(), FControls.end(), Control));
    Control->LinkParent({}, nullptr);
    if (auto* win = qobject_cast<TWinControl*>(Control)) {
        // The child's window is hidden and detached but not destroyed, and InsertControl reuses
        // it.
        if (win->HandleAllocated()) {
            win->FHandle->ShowHide(false);
            win->FHandle->SetParent(nullptr);
        }
    } else {
        InvalidateRect(Control->BoundsRect());
        UpdateMouseControl();
    }
}

void TWinControl::SetChildOrder(Badge<TControl>, TControl* Child, int Position) {
    const auto it = std::find(FControls.begin(), FControls.end(), Child);
    if (it == FControls.end()) {
        return;
    }
    FControls.erase(it);
    // Clamped after the erase: with three others left, 7 puts the child last and -1 puts it first.
    // Raising every window in list order leaves the last one on top, and graphic children only
    // need a repaint.
    Position = std::clamp(Position, 0, static_cast<int>(FControls.size()));
    FControls.insert(FControls.begin() + Position, Child);
    if (qobject_cast<TWinControl*>(Child) != nullptr) {
        // Restack every windowed child in list order.
        for (TControl* c : FControls) {
            auto* w = qobject_cast<TWinControl*>(c);
            if (w != nullptr && w->HandleAllocated()) {
                w->FHandle->Raise();
            }
        }
    } else {
        InvalidateRect(Child->BoundsRect());
        UpdateMouseControl();
    }
}

// A windowed child moves its own window. A visible graphic child repaints both its old and its new
// rectangle.
void TWinControl::ChildBoundsChanged(Badge<TControl>, TControl* Child, const TRect& OldBounds) {
    if (auto* win = qobject_cast<TWinControl*>(Child)) {
        win->UpdateHandleBounds();
    } else if (Child->Visible()) {
        InvalidateRect(OldBounds);
        InvalidateRect(Child->BoundsRect());
        UpdateMouseControl();
    }
}

void TWinControl::ChildVisibilityChanged(Badge<TControl>, TControl* Child) {
    if (auto* win = qobject_cast<TWinControl*>(Child)) {
        if (win->HandleAllocated()) {
            win->FHandle->ShowHide(win->Visible());
            win->CreateShowingHandles();
        } else {
            ChildMayShow(win);
        }
    } else {
        InvalidateRect(Child->BoundsRect());
        UpdateMouseControl();
    }
    // Aligned children take room only while visible, so the layout is redone.
    if (Child->Align() != alNone) {
        AlignControls();
    }
}
