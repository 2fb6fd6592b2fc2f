#include "TRichEdit.h"

#include "RtfReader.h"
#include "qt/QtRichEdit.h"

#include <QTextDocument>

TRichEdit::TRichEdit(TComponent* AOwner) : TMemo(AOwner, std::make_unique<QtRichEdit>(this)) {
    RichEdit()->SetBorderStyle(FBorderStyle);
}

QtRichEdit* TRichEdit::RichEdit() const {
    return static_cast<QtRichEdit*>(TextBox());
}

void TRichEdit::LoadRichText(const QByteArray& Rtf) {
    // Read into a document of its own, so that bad text leaves the shown one as it was.
    QTextDocument document;
    RtfReader::Read(Rtf, document);
    RichEdit()->ShowDocument(document);
    TakeShownText(document.toPlainText());
}

void TRichEdit::SetBorderStyle(TBorderStyle Value) {
    if (Value != FBorderStyle) {
        FBorderStyle = Value;
        RichEdit()->SetBorderStyle(Value);
    }
}
