#pragma once
// The widget-set object of a multi-line text box, plain or rich: the verbs a memo pushes beyond
// those of every windowed control. The box reports the user's edits back to its memo.

#include "WSWinControl.h"
#include "base/Badge.h"

class WSMemo : public virtual WSWinControl {
public:
    virtual void SetReadOnly(bool ReadOnly) = 0;
    virtual void SetScrollBars(TScrollStyle ScrollBars) = 0;
    virtual void SetWordWrap(bool WordWrap) = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSMemo> Key() { return {}; }
};
