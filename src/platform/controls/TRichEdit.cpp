/*
 * Gives a memo a rich-text widget-set object as its box and loads RTF into it. The same object is
 * registered as the memo's text box, so the memo's setters and edits reach it.
 */
#include "controls/TRichEdit.h"

#include "layout/RtfReader.h"
#include "ws/WSRichEdit.h"
#include "ws/WidgetSet.h"

#include <QTextDocument>

TRichEdit::TRichEdit(TComponent* AOwner) : TMemo(AOwner) {}

std::unique_ptr<WSWinControl> TRichEdit::CreateWidgetSetObject() {
    std::unique_ptr<WSRichEdit> richEdit = WidgetSet::Current().CreateRichEdit(this);
    FRichEdit = richEdit.get();
    SetTextBox(FRichEdit);
    return richEdit;
}

void TRichEdit::PushStateToHandle() {
    TMemo::PushStateToHandle();
    FRichEdit->SetBorderStyle(FBorderStyle);
}

void TRichEdit::LoadRichText(const QByteArray& Rtf) {
    // Read into a document of its own, so that bad text leaves the shown one as it was.
    QTextDocument document;
    RtfReader::Read(Rtf, document);
    // Creates the window if needed, so FRichEdit is set before use.
    HandleNeeded();
    FRichEdit->ShowDocument(document);
    // TakeShownText fills Lines without LinesChanged sending the plain text back over the
    // formatted document.
    TakeShownText(document.toPlainText());
}

void TRichEdit::SetBorderStyle(TBorderStyle Value) {
    if (Value != FBorderStyle) {
        FBorderStyle = Value;
        if (FRichEdit != nullptr) {
            FRichEdit->SetBorderStyle(Value);
        }
    }
}
