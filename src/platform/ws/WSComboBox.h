#pragma once
// The widget-set object of a combo box. The control pushes its items, selection, style and
// row height; the box reports back only what the user does, never the changes made from here.

#include "WSWinControl.h"
#include "base/Badge.h"

#include <QStringList>

class WSComboBox : public virtual WSWinControl {
public:
    virtual void SetEditable(bool Editable) = 0;
    virtual void SetItems(const QStringList& Items, int Index) = 0;
    virtual void SetItemIndex(int Index) = 0;
    virtual void SetItemHeight(int Height) = 0;
    virtual void SetDropDownCount(int Count) = 0;
    // What the edit field of an editable box shows.
    virtual QString EditText() const = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSComboBox> Key() { return {}; }
};
