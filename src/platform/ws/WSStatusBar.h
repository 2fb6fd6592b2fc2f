#pragma once
// The widget-set object of a status bar: a plain control window that the bar paints itself,
// with a size grip in its lower right corner when the bar asks for one.

#include "WSWinControl.h"

class WSStatusBar : public virtual WSWinControl {
public:
    virtual void SetSizeGripShown(bool Shown) = 0;
};
