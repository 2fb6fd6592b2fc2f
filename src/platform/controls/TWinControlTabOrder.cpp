// TWinControl's Tab order: TabOrder and TabStop, the chain handed to the widget set, and the
// first control that takes the focus.

#include "controls/TWinControl.h"

#include "ws/WSWinControl.h"
#include "ws/WidgetSet.h"

#include <algorithm>
#include <limits>

// Setting the order it already has does nothing; otherwise the whole window's chain is rebuilt,
// because a new position moves this control among its siblings.
void TWinControl::SetTabOrder(int Value) {
    if (Value != FTabOrder) {
        FTabOrder = Value;
        UpdateTabChain();
    }
}

// The native handle, when there is one, gets the new flag directly; the chain is then rebuilt from
// the top-level control.
void TWinControl::SetTabStop(bool Value) {
    if (Value != FTabStop) {
        FTabStop = Value;
        if (HandleAllocated()) {
            FHandle->SetTabStop(Value);
        }
        UpdateTabChain();
    }
}

// Climbs to the parentless ancestor and sends the chain of its whole tree, so a change anywhere
// replaces the full list. While that root is loading or being destroyed nothing is sent.
void TWinControl::UpdateTabChain() {
    TWinControl* root = this;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    if (root->IsLoading() || root->IsDestroying()) {
        return;
    }
    std::vector<WSWinControl*> chain;
    root->CollectTabChain(chain);
    WidgetSet::Current().SetTabChain(chain);
}

// Only windowed children are listed. A negative TabOrder sorts last, and the stable sort keeps
// FControls order among equal keys: orders 2, -1, 0 come out as 0, 2, -1.
std::vector<TWinControl*> TWinControl::TabOrderedChildren() const {
    std::vector<TWinControl*> children;
    for (TControl* c : FControls) {
        if (auto* win = qobject_cast<TWinControl*>(c)) {
            children.push_back(win);
        }
    }
    const auto key = [](const TWinControl* c) {
        return c->TabOrder() < 0 ? std::numeric_limits<int>::max() : c->TabOrder();
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](const TWinControl* a, const TWinControl* b) { return key(a) < key(b); });
    return children;
}

// Depth-first: each child's handle comes before its own children's. A child without a handle is
// left out, but its descendants are still collected.
void TWinControl::CollectTabChain(std::vector<WSWinControl*>& Chain) const {
    for (const TWinControl* child : TabOrderedChildren()) {
        if (child->HandleAllocated()) {
            Chain.push_back(child->FHandle.get());
        }
        child->CollectTabChain(Chain);
    }
}

// Takes the first child in tab order that is a tab stop and can focus; failing that, it searches
// that child's subtree before moving to the next sibling. Returns nullptr when no control
// qualifies.
TWinControl* TWinControl::FirstTabStop() const {
    for (TWinControl* child : TabOrderedChildren()) {
        if (child->TabStop() && child->CanFocus()) {
            return child;
        }
        if (TWinControl* inner = child->FirstTabStop()) {
            return inner;
        }
    }
    return nullptr;
}
