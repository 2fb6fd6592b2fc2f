/*
 * A multi-line text box backed by a string list. Text and Caption are split into lines, and each
 * list change updates the caption and pushes the text to the back-end box. Text the user typed is
 * taken with FTakingShownText set, so it is not sent back to the box that already shows it.
 */
#include "TMemo.h"

#include "qt/QtMemo.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

namespace {

QStringList SplitLines(const QString& Text) {
    // CR LF is tried first, so a Windows break counts once rather than as CR then LF with an empty
    // line between them.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = Text.split(lineBreak);
    // "a" + break is one line, as is "a"; the empty text has none.
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace

TMemo::TMemo(TComponent* AOwner) : TMemo(AOwner, std::make_unique<QtMemo>(this)) {}

TMemo::TMemo(TComponent* AOwner, std::unique_ptr<QtTextBox> Handle)
    : TWinControl(AOwner, std::move(Handle)), FLines(std::make_unique<TStrings>()) {
    FLines->OnChange = [this](TObject*) { LinesChanged(); };
    SetBounds(Left(), Top(), 185, 89);
    SetTabStop(true);
    // The setters below act only on a change, so the initial field values are pushed to the box
    // here.
    TextBox()->SetReadOnly(FReadOnly);
    TextBox()->SetScrollBars(FScrollBars);
    TextBox()->SetWordWrap(FWordWrap);
}

TMemo::~TMemo() {
    // Unhooked so that the list, destroyed after this body, no longer calls back into the memo.
    FLines->OnChange = nullptr;
}

QtTextBox* TMemo::TextBox() const {
    return static_cast<QtTextBox*>(Handle());
}

void TMemo::SetLines(TStrings* Value) {
    if (Value == FLines.get()) {
        return;
    }
    // A null list empties the memo; assigning its own list does nothing.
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
    if (!FTakingShownText) {
        TextBox()->SetText(FLines->Text());
    }
}

void TMemo::TakeShownText(const QString& Text) {
    // The flag is restored on leaving, even by an exception.
    const QScopedValueRollback taking(FTakingShownText, true);
    FLines->SetStrings(SplitLines(Text));
}

void TMemo::TextEdited(BackendKey, const QString& Text) {
    TakeShownText(Text);
}

void TMemo::SetReadOnly(bool Value) {
    if (Value != FReadOnly) {
        FReadOnly = Value;
        TextBox()->SetReadOnly(Value);
    }
}

void TMemo::SetScrollBars(TScrollStyle Value) {
    if (Value != FScrollBars) {
        FScrollBars = Value;
        TextBox()->SetScrollBars(Value);
    }
}

void TMemo::SetWordWrap(bool Value) {
    if (Value != FWordWrap) {
        FWordWrap = Value;
        TextBox()->SetWordWrap(Value);
    }
}
