#include "TRichEdit.h"

#include "RtfReader.h"
#include "qt/QtRichEdit.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextDocument>

namespace {

QStringList SplitLines(const QString& Text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = Text.split(lineBreak);
    // "a" + break is one line, as is "a"; the empty text has none.
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace

TRichEdit::TRichEdit(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<QtRichEdit>(this)),
      FLines(std::make_unique<TStrings>()) {
    FLines->OnChange = [this](TObject*) { LinesChanged(); };
    SetBounds(Left(), Top(), 185, 89);
    SetTabStop(true);
    RichEdit()->SetReadOnly(FReadOnly);
    RichEdit()->SetScrollBars(FScrollBars);
    RichEdit()->SetWordWrap(FWordWrap);
    RichEdit()->SetBorderStyle(FBorderStyle);
}

TRichEdit::~TRichEdit() {
    FLines->OnChange = nullptr;
}

QtRichEdit* TRichEdit::RichEdit() const {
    return static_cast<QtRichEdit*>(Handle());
}

void TRichEdit::LoadRichText(const QByteArray& Rtf) {
    // Read into a document of its own, so that bad text leaves the shown one as it was.
    QTextDocument document;
    RtfReader::Read(Rtf, document);
    RichEdit()->ShowDocument(document);
    TakeShownText(document.toPlainText());
}

void TRichEdit::SetLines(TStrings* Value) {
    if (Value == FLines.get()) {
        return;
    }
    if (Value == nullptr) {
        FLines->Clear();
        return;
    }
    FLines->Assign(*Value);
}

void TRichEdit::SetText(const QString& Value) {
    FLines->SetStrings(SplitLines(Value));
}

void TRichEdit::SetCaption(const QString& Value) {
    SetText(Value);
}

void TRichEdit::LinesChanged() {
    // The caption mirrors the text, so that a rename sees whether the text still is the name.
    TControl::SetCaption(FLines->Text());
    if (!FTakingShownText) {
        RichEdit()->SetText(FLines->Text());
    }
}

void TRichEdit::TakeShownText(const QString& Text) {
    const QScopedValueRollback taking(FTakingShownText, true);
    FLines->SetStrings(SplitLines(Text));
}

void TRichEdit::TextEdited(BackendKey, const QString& Text) {
    TakeShownText(Text);
}

void TRichEdit::SetReadOnly(bool Value) {
    if (Value != FReadOnly) {
        FReadOnly = Value;
        RichEdit()->SetReadOnly(Value);
    }
}

void TRichEdit::SetScrollBars(TScrollStyle Value) {
    if (Value != FScrollBars) {
        FScrollBars = Value;
        RichEdit()->SetScrollBars(Value);
    }
}

void TRichEdit::SetWordWrap(bool Value) {
    if (Value != FWordWrap) {
        FWordWrap = Value;
        RichEdit()->SetWordWrap(Value);
    }
}

void TRichEdit::SetBorderStyle(TBorderStyle Value) {
    if (Value != FBorderStyle) {
        FBorderStyle = Value;
        RichEdit()->SetBorderStyle(Value);
    }
}
