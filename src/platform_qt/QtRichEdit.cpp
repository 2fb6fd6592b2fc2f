#include "QtRichEdit.h"

#include "controls/TRichEdit.h"
#include "graphics/Colors.h"
#include "graphics/TFont.h"
#include "system/ExceptionBoundary.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>

// Qt's text edit takes Enter before any shortcut only while it can insert a line; read-only,
// it lets Enter and Esc through to the form's default and cancel buttons.
QtRichEdit::QtRichEdit(TRichEdit* RichEdit) : QtWinControl(RichEdit, new QTextEdit) {
    QTextEdit* edit = Edit();
    edit->setTabChangesFocus(true);
    // Pasted or dropped text becomes plain text, as typed text is.
    edit->setAcceptRichText(false);
    FEdited = QObject::connect(edit, &QTextEdit::textChanged, edit, [RichEdit, edit] {
        const QString text = edit->toPlainText();
        Guarded(RichEdit, [RichEdit, &text] { RichEdit->TextEdited(WSMemo::Key(), text); });
    });
}

// The control is gone by now; nothing the widget does while it goes may reach it.
QtRichEdit::~QtRichEdit() {
    QObject::disconnect(FEdited);
}

QTextEdit* QtRichEdit::Edit() const {
    return static_cast<QTextEdit*>(Widget());
}

QTextDocument* QtRichEdit::Document() const {
    return Edit()->document();
}

void QtRichEdit::ShowDocument(const QTextDocument& Document) {
    // The widget owns the copy, so that it goes with the widget; the copy shown before goes
    // now, unless the edit has already deleted it.
    QTextDocument* shown = Document.clone(Edit());
    // Text without a font of its own is shown in the control's font.
    shown->setDefaultFont(Edit()->font());
    const QPointer<QTextDocument> previous = Edit()->document();
    {
        // The control set the text; only the user's edits are reported back.
        const QSignalBlocker quiet(Edit());
        Edit()->setDocument(shown);
    }
    if (previous != nullptr && previous->parent() == Edit()) {
        delete previous;
    }
}

void QtRichEdit::SetText(const QString& Text) {
    // A new document, so that no formatting of the text shown before carries over.
    QTextDocument plain;
    plain.setPlainText(Text);
    ShowDocument(plain);
}

// The text area is painted in the control's colour.
void QtRichEdit::SetColor(TColor Color, bool /*Opaque*/) {
    QPalette palette = Edit()->palette();
    palette.setColor(QPalette::Base, ColorToQColor(Color));
    Edit()->setPalette(palette);
}

void QtRichEdit::SetFont(const TFont& Font) {
    QtWinControl::SetFont(Font);
    Document()->setDefaultFont(Font.ToQFont());
    QPalette palette = Edit()->palette();
    palette.setColor(QPalette::Text, ColorToQColor(Font.Color()));
    Edit()->setPalette(palette);
}

// A box that is no tab stop still takes the focus when clicked.
void QtRichEdit::SetTabStop(bool TabStop) {
    Edit()->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void QtRichEdit::SetReadOnly(bool ReadOnly) {
    Edit()->setReadOnly(ReadOnly);
    if (ReadOnly) {
        // The keyboard still selects (Shift with the arrows, Ctrl+A) and copies.
        Edit()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

// A scroll bar that the style asks for is always there, greyed while the text fits.
void QtRichEdit::SetScrollBars(TScrollStyle ScrollBars) {
    const bool horizontal = ScrollBars == ssHorizontal || ScrollBars == ssBoth;
    const bool vertical = ScrollBars == ssVertical || ScrollBars == ssBoth;
    Edit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    Edit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void QtRichEdit::SetWordWrap(bool WordWrap) {
    Edit()->setLineWrapMode(WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void QtRichEdit::SetBorderStyle(TBorderStyle BorderStyle) {
    Edit()->setFrameShape(BorderStyle == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}
