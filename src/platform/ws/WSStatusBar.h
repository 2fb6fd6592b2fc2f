#pragma once
// The widget-set object of a status bar: a plain control window that the bar paints itself,
// with a size grip in its lower right corner when the bar asks for one.

#include "WSWinControl.h"
#include "base/Badge.h"

class WSStatusBar : public virtual WSWinControl {
public:
    virtual void SetSizeGripShown(bool Shown) = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSStatusBar> Key() { return {}; }
};
