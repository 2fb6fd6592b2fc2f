#include "QtMemo.h"

#include "controls/TMemo.h"
#include "graphics/Colors.h"
#include "graphics/TFont.h"
#include "system/ExceptionBoundary.h"
#include "system/TextCatalog.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSignalBlocker>

// Qt's text edit already does what a user expects of Enter: when it can insert a line it takes
// the key before any shortcut, and when it is read-only it lets the key through, so that
// Enter in a text that only informs presses the form's default button.
QtMemo::QtMemo(TMemo* Memo) : QtWinControl(Memo, new QPlainTextEdit) {
    QPlainTextEdit* edit = Edit();
    edit->setTabChangesFocus(true);
    FEdited = QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [Memo, edit] {
        const QString text = edit->toPlainText();
        Guarded(Memo, [Memo, &text] { Memo->TextEdited(WSMemo::Key(), text); });
    });
}

// The memo is gone by now; nothing the widget does while it goes may reach it.
QtMemo::~QtMemo() {
    QObject::disconnect(FEdited);
}

QPlainTextEdit* QtMemo::Edit() const {
    return static_cast<QPlainTextEdit*>(Widget());
}

void QtMemo::SetText(const QString& Text) {
    SizeBeforeShowing();
    // The control set the text; only the user's edits are reported back.
    const QSignalBlocker quiet(Edit());
    Edit()->setPlainText(TextCatalog::ShownLines(Text));
}

// A text edit lays its text out for its width, and again when that changes. One that has not
// been shown yet gets the size it was given only as it shows: it gets it now, as Qt would give
// it then, so that the text is laid out once.
void QtMemo::SizeBeforeShowing() {
    // The edit's size places its viewport, whose size is the one the text is laid out for.
    for (QWidget* widget : {static_cast<QWidget*>(Edit()), Edit()->viewport()}) {
        if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            QResizeEvent resize(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &resize);
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        }
    }
}

// The text area is painted in the control's colour.
void QtMemo::SetColor(TColor Color, bool /*Opaque*/) {
    QPalette palette = Edit()->palette();
    palette.setColor(QPalette::Base, ColorToQColor(Color));
    Edit()->setPalette(palette);
}

void QtMemo::SetFont(const TFont& Font) {
    QtWinControl::SetFont(Font);
    QPalette palette = Edit()->palette();
    palette.setColor(QPalette::Text, ColorToQColor(Font.Color()));
    Edit()->setPalette(palette);
}

// A memo that is no tab stop still takes the focus when clicked.
void QtMemo::SetTabStop(bool TabStop) {
    Edit()->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void QtMemo::SetReadOnly(bool ReadOnly) {
    Edit()->setReadOnly(ReadOnly);
}

// A scroll bar that the style asks for is always there, greyed while the text fits.
void QtMemo::SetScrollBars(TScrollStyle ScrollBars) {
    const bool horizontal = ScrollBars == ssHorizontal || ScrollBars == ssBoth;
    const bool vertical = ScrollBars == ssVertical || ScrollBars == ssBoth;
    Edit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    Edit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void QtMemo::SetWordWrap(bool WordWrap) {
    Edit()->setLineWrapMode(WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
