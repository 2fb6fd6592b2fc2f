#include "QtButton.h"

#include "controls/Accelerators.h"
#include "controls/TButton.h"
#include "graphics/Colors.h"
#include "graphics/TFont.h"
#include "system/ExceptionBoundary.h"
#include "system/TextCatalog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>

namespace {

bool IsEnter(const QKeyEvent* Event) {
    const Qt::KeyboardModifiers mods = Event->modifiers() & ~Qt::KeypadModifier;
    return (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) &&
           mods == Qt::NoModifier;
}

// Enter on a button with the focus presses that button, as Space does, so that the form's
// default button does not take the key from it.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* Event) override {
        if (Event->type() == QEvent::ShortcutOverride && IsEnter(static_cast<QKeyEvent*>(Event))) {
            Event->accept();
            return true;
        }
        return QPushButton::event(Event);
    }
    void keyPressEvent(QKeyEvent* Event) override {
        if (IsEnter(Event)) {
            click();
            return;
        }
        QPushButton::keyPressEvent(Event);
    }
};

QShortcut* MakeShortcut(QPushButton* Button, const QList<QKeySequence>& Keys) {
    auto* shortcut = new QShortcut(Button);
    shortcut->setKeys(Keys);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setEnabled(false);
    // A form should have one default and one cancel button; should it have two, Qt hands the
    // key to each in turn rather than to none.
    QObject::connect(shortcut, &QShortcut::activated, Button, &QPushButton::click);
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, Button, &QPushButton::click);
    return shortcut;
}

} // namespace

QtButton::QtButton(TButton* Button) : QtWinControl(Button, new PushButton) {
    auto* button = static_cast<QPushButton*>(Widget());
    // Whatever pressed the button (mouse, Space, Enter, Esc, accelerator), Qt reports one click.
    QObject::connect(button, &QPushButton::clicked, button, [Button] {
        Guarded(Button, [Button] { Button->ButtonClicked(WSButton::Key()); });
    });
    FEnter = MakeShortcut(button, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    FEscape = MakeShortcut(button, {QKeySequence(Qt::Key_Escape)});
}

void QtButton::SetText(const QString& Text) {
    // An "&" marks the accelerator; QPushButton underlines the letter and binds Alt with it.
    const QString shown = TextCatalog::Shown(Text);
    FTranslated = shown != Text;
    static_cast<QPushButton*>(Widget())->setText(shown);
}

int QtButton::WidthForTranslatedText() const {
    if (!FTranslated) {
        return 0;
    }
    const auto* button = static_cast<const QPushButton*>(Widget());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int text = button->fontMetrics().horizontalAdvance(WithoutAccelerators(button->text()));
    return text + button->width() - contents.width();
}

// A button is drawn in the system's button colours, whatever the control's Color.
void QtButton::SetColor(TColor /*Color*/, bool /*Opaque*/) {}

void QtButton::SetFont(const TFont& Font) {
    QtWinControl::SetFont(Font);
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::ButtonText, ColorToQColor(Font.Color()));
    Widget()->setPalette(palette);
}

// A button that is no tab stop still takes the focus when clicked.
void QtButton::SetTabStop(bool TabStop) {
    Widget()->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void QtButton::SetDefault(bool Default) {
    static_cast<QPushButton*>(Widget())->setDefault(Default);
    FEnter->setEnabled(Default);
}

void QtButton::SetCancel(bool Cancel) {
    FEscape->setEnabled(Cancel);
}
