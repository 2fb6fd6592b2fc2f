#pragma once
// The back end of a multi-line text box, plain (QtMemo) or rich (QtRichEdit): the verbs a
// memo pushes beyond those of every windowed control.

#include "QtWinControl.h"

class QtTextBox : public QtWinControl {
public:
    virtual void SetReadOnly(bool ReadOnly) = 0;
    virtual void SetScrollBars(TScrollStyle ScrollBars) = 0;
    virtual void SetWordWrap(bool WordWrap) = 0;

protected:
    QtTextBox(TWinControl* Control, QWidget* Widget) : QtWinControl(Control, Widget) {}
};
