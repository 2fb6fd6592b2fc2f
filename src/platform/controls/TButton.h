#pragma once
// A push button in a native window. A click, Space while it has the focus, its "&" accelerator,
// Enter for the form's Default button and Esc for its Cancel button all come to Click once,
// which runs OnClick. The window itself is the widget set's (WSButton).

#include "controls/TWinControl.h"

class WSButton;

class TButton : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(TSizeConstraints* Constraints READ Constraints)
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)

public:
    explicit TButton(TComponent* AOwner);

    void SetCaption(const QString& Value) override;
    // Enter anywhere in the form presses the default button, unless the control with the focus
    // uses Enter itself (another button, a text box that takes new lines).
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    // Esc anywhere in the form presses the cancel button.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value);

    // Entry point of the back end: the native button was pressed, however.
    void ButtonClicked(Badge<WSButton>);

protected:
    std::unique_ptr<WSWinControl> CreateWidgetSetObject() override;
    void PushStateToHandle() override;

private:
    WSButton* FButton = nullptr; // the handle, as a button's
    bool FDefault = false;
    bool FCancel = false;
};
