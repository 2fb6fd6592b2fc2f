#pragma once
// The Qt widget set's rich-text box: a QTextEdit that shows a copy of the control's document.
// Tab moves the focus on, as in any form. A read-only box lets the user select and copy but
// not type, and leaves Enter and Esc to the form's default and cancel buttons; an editable one
// keeps Enter for a new line.

#include "QtWinControl.h"
#include "ws/WSRichEdit.h"

#include <QMetaObject>

class QTextDocument;
class QTextEdit;
class TRichEdit;

class QtRichEdit : public QtWinControl, public WSRichEdit {
public:
    explicit QtRichEdit(TRichEdit* RichEdit);
    ~QtRichEdit() override;

    // Shows a copy of Document with all its formatting.
    void ShowDocument(const QTextDocument& Document) override;
    // Shows plain text in the control's font and colour.
    void SetText(const QString& Text) override;
    void SetColor(TColor Color, bool Opaque) override;
    void SetFont(const TFont& Font) override;
    void SetTabStop(bool TabStop) override;
    void SetReadOnly(bool ReadOnly) override;
    void SetScrollBars(TScrollStyle ScrollBars) override;
    void SetWordWrap(bool WordWrap) override;
    void SetBorderStyle(TBorderStyle BorderStyle) override;

    // For tests: the document the widget shows.
    QTextDocument* Document() const;

private:
    QTextEdit* Edit() const;

    QMetaObject::Connection FEdited;
};
