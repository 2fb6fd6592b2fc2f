#pragma once
// The widget set's bridge to assistive technology: it hears what changed in a control, and of
// a control going away (first while it still sits in its parent, then once it has left it).

#include "base/Badge.h"
#include "controls/TControl.h"

class WSAccessibility {
public:
    WSAccessibility() = default;
    virtual ~WSAccessibility() = default;
    WSAccessibility(const WSAccessibility&) = delete;
    WSAccessibility& operator=(const WSAccessibility&) = delete;

    virtual void ControlChanged(TControl* Control, TControl::TAccessibleChange Change) = 0;
    virtual void ControlDestroying(TControl* Control) = 0;
    virtual void ControlDestroyed(TControl* Control) = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSAccessibility> Key() { return {}; }
};
