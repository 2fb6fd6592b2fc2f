#pragma once
// The Qt widget set's button: a QPushButton. Enter and Esc reach the form's default and cancel
// buttons through window-wide shortcuts, which Qt gives only to a visible, enabled button in
// the active window; a focused button keeps Enter for itself.

#include "QtWinControl.h"
#include "ws/WSButton.h"

class QShortcut;
class TButton;

class QtButton : public QtWinControl, public WSButton {
public:
    explicit QtButton(TButton* Button);

    void SetText(const QString& Text) override;
    void SetColor(TColor Color, bool Opaque) override;
    void SetFont(const TFont& Font) override;
    void SetTabStop(bool TabStop) override;
    void SetDefault(bool Default) override;
    void SetCancel(bool Cancel) override;

    int WidthForTranslatedText() const override;

private:
    bool FTranslated = false;
    // Both belong to the button widget.
    QShortcut* FEnter;
    QShortcut* FEscape;
};
