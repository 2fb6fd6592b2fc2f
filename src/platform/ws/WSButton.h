#pragma once
// The widget-set object of a push button: a native button that reports each press, however it
// came (mouse, Space, accelerator, Enter for the default button, Esc for the cancel button).

#include "WSWinControl.h"
#include "base/Badge.h"

class WSButton : public virtual WSWinControl {
public:
    virtual void SetDefault(bool Default) = 0;
    virtual void SetCancel(bool Cancel) = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSButton> Key() { return {}; }
};
