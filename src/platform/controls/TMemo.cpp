/*
 * Keeps a memo's text in an owned string list and mirrors it both ways with the widget set's text
 * box. Every change to the list goes through LinesChanged, which copies the text into the caption
 * and, unless the text came from the box, into the box. User edits arrive through TextEdited and
 * TakeShownText, which raise FTakingShownText so that the box is not sent its own text back.
 * Setters store their value and pass it on only once the box exists, and PushStateToHandle hands
 * all of it over when the box is created.
 */
#include "controls/TMemo.h"

#include "ws/WSMemo.h"
#include "ws/WidgetSet.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

namespace {

QStringList SplitLines(const QString& Text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Splitting always gives at least one string, empty text included, so last() below always has
    // an element.
    QStringList lines = Text.split(lineBreak);
    // "a" + break is one line, as is "a"; the empty text has none.
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, THandleCreation::ByDerivedKind), FLines(std::make_unique<TStrings>()) {
    FLines->OnChange = [this](TObject*) { LinesChanged(); };
    SetBounds(Left(), Top(), 185, 89);
    SetTabStop(true);
}

TMemo::~TMemo() {
    // Cleared so that the list, destroyed after this body, no longer calls into this memo.
    FLines->OnChange = nullptr;
}

std::unique_ptr<WSWinControl> TMemo::CreateWidgetSetObject() {
    std::unique_ptr<WSMemo> memo = WidgetSet::Current().CreateMemo(this);
    // Kept as a plain pointer; the returned object belongs to the caller.
    FTextBox = memo.get();
    return memo;
}

void TMemo::PushStateToHandle() {
    TWinControl::PushStateToHandle();
    FTextBox->SetReadOnly(FReadOnly);
    FTextBox->SetScrollBars(FScrollBars);
    FTextBox->SetWordWrap(FWordWrap);
    // An empty list sends nothing and leaves the new box as it starts.
    if (FLines->Count() > 0) {
        FTextBox->SetText(FLines->Text());
    }
}

void TMemo::SetLines(TStrings* Value) {
    if (Value == FLines.get()) {
        return;
    }
    // A null list empties the lines instead of being copied.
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
    // Before the box exists only the list changes; PushStateToHandle sends the text later.
    if (!FTakingShownText && FTextBox != nullptr) {
        FTextBox->SetText(FLines->Text());
    }
}

void TMemo::TakeShownText(const QString& Text) {
    // The rollback resets the flag even if SetStrings throws.
    const QScopedValueRollback taking(FTakingShownText, true);
    FLines->SetStrings(SplitLines(Text));
}

void TMemo::TextEdited(Badge<WSMemo>, const QString& Text) {
    TakeShownText(Text);
}

void TMemo::SetReadOnly(bool Value) {
    if (Value != FReadOnly) {
        FReadOnly = Value;
        if (FTextBox != nullptr) {
            FTextBox->SetReadOnly(Value);
        }
    }
}

void TMemo::SetScrollBars(TScrollStyle Value) {
    if (Value != FScrollBars) {
        FScrollBars = Value;
        if (FTextBox != nullptr) {
            FTextBox->SetScrollBars(Value);
        }
    }
}

void TMemo::SetWordWrap(bool Value) {
    if (Value != FWordWrap) {
        FWordWrap = Value;
        if (FTextBox != nullptr) {
            FTextBox->SetWordWrap(Value);
        }
    }
}
