#include "TMemo.h"

#include "qt/QtMemo.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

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

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<QtMemo>(this)), FLines(std::make_unique<TStrings>()) {
    FLines->OnChange = [this](TObject*) { LinesChanged(); };
    SetBounds(Left(), Top(), 185, 89);
    SetTabStop(true);
    Memo()->SetReadOnly(FReadOnly);
    Memo()->SetScrollBars(FScrollBars);
    Memo()->SetWordWrap(FWordWrap);
}

TMemo::~TMemo() {
    FLines->OnChange = nullptr;
}

QtMemo* TMemo::Memo() const {
    return static_cast<QtMemo*>(Handle());
}

void TMemo::SetLines(TStrings* Value) {
    if (Value == FLines.get()) {
        return;
    }
    if (Value == nullptr) {
        FLines->Clear();
        return;
    }
    FLines->Assign(*Value);
}

void TMemo::SetText(const QString& Value) {
    FLines->SetStrings(SplitLines(Value));
}

void TMemo::SetCaption(const QString& Value) {
    SetText(Value);
}

void TMemo::LinesChanged() {
    // The caption mirrors the text, so that a rename sees whether the text still is the name.
    TControl::SetCaption(FLines->Text());
    if (!FTakingEdit) {
        Memo()->SetText(FLines->Text());
    }
}

void TMemo::TextEdited(BackendKey, const QString& Text) {
    const QScopedValueRollback taking(FTakingEdit, true);
    FLines->SetStrings(SplitLines(Text));
}

void TMemo::SetReadOnly(bool Value) {
    if (Value != FReadOnly) {
        FReadOnly = Value;
        Memo()->SetReadOnly(Value);
    }
}

void TMemo::SetScrollBars(TScrollStyle Value) {
    if (Value != FScrollBars) {
        FScrollBars = Value;
        Memo()->SetScrollBars(Value);
    }
}

void TMemo::SetWordWrap(bool Value) {
    if (Value != FWordWrap) {
        FWordWrap = Value;
        Memo()->SetWordWrap(Value);
    }
}
