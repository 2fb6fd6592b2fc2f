#pragma once
// The widget-set object of a rich-text box: a text box that shows a formatted document.
// SetText shows plain text in the control's font and colour.

#include "WSMemo.h"
#include "base/Badge.h"

class QTextDocument;

class WSRichEdit : public WSMemo {
public:
    // Shows a copy of Document with all its formatting.
    virtual void ShowDocument(const QTextDocument& Document) = 0;
    virtual void SetBorderStyle(TBorderStyle BorderStyle) = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSRichEdit> Key() { return {}; }
};
