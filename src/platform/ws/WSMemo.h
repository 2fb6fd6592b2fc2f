#pragma once
// The widget-set object of a multi-line text box, plain or rich: the verbs a memo pushes beyond
// those of every windowed control. The box reports the user's edits back to its memo.

#include "WSWinControl.h"

class WSMemo : public virtual WSWinControl {
public:
    virtual void SetReadOnly(bool ReadOnly) = 0;
    virtual void SetScrollBars(TScrollStyle ScrollBars) = 0;
    virtual void SetWordWrap(bool WordWrap) = 0;
};
