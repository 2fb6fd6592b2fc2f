#pragma once
// The content of a highlight's popup window: a plain panel that carries the explanatory text
// of one place on the board (Lines) and whatever child controls the layout puts on it. It is
// hidden on the main window; the popup that adopts it moves it into its own client area and
// shows a copy of Lines in a text box MemoHeight pixels high below it.
//
// Owns the string list behind Lines. Its child controls belong to the layout's owner and
// travel with the panel when a popup adopts it.

#include "SetupCtrlsTypes.h"
#include "base/TStrings.h"
#include "controls/TCustomPanel.h"

#include <memory>

class TRadioPanel : public TCustomPanel {
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE SetRadioEnabled)
    Q_PROPERTY(TStrings* Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE SetMemoHeight)
    Q_PROPERTY(Vcl::TAnchors FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)
    Q_PROPERTY(TRadioPanelChangeEvent OnRadioChange READ GetOnRadioChange WRITE SetOnRadioChange)
    Q_PROPERTY(TNotifyEvent OnActivate READ GetOnActivate WRITE SetOnActivate)
    Q_PROPERTY(TNotifyEvent OnDeactivate READ GetOnDeactivate WRITE SetOnDeactivate)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(Vcl::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool FullRepaint READ FullRepaint WRITE SetFullRepaint)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick READ GetOnDblClick WRITE SetOnDblClick)

public:
    explicit TRadioPanel(TComponent* AOwner);
    ~TRadioPanel() override;

    // Stored with the layout; nothing reads it.
    bool RadioEnabled() const { return FRadioEnabled; }
    void SetRadioEnabled(bool Value) { FRadioEnabled = Value; }
    TStrings* Lines() const { return FLines.get(); }
    // Copies the strings; the caller keeps its list.
    void SetLines(TStrings* Value);
    int MemoHeight() const { return FMemoHeight; }
    void SetMemoHeight(int Value) { FMemoHeight = Value; }
    TAnchors FinalAnchors() const { return FFinalAnchors; }
    // Takes effect at once only inside a popup; on the main window the panel stays anchored
    // left and top.
    void SetFinalAnchors(TAnchors Value);

    // Stored with the layout; never fired.
    TRadioPanelChangeEvent OnRadioChange;
    // Become the adopting popup's activation and deactivation handlers.
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TRadioPanelChangeEvent GetOnRadioChange() const { return OnRadioChange; }
    void SetOnRadioChange(TRadioPanelChangeEvent Value) { OnRadioChange = std::move(Value); }
    TNotifyEvent GetOnActivate() const { return OnActivate; }
    void SetOnActivate(TNotifyEvent Value) { OnActivate = std::move(Value); }
    TNotifyEvent GetOnDeactivate() const { return OnDeactivate; }
    void SetOnDeactivate(TNotifyEvent Value) { OnDeactivate = std::move(Value); }

    // Set by the popup once it has adopted the panel.
    bool InPopup() const { return FInPopup; }
    void SetInPopup(bool Value) { FInPopup = Value; }

    // The place the panel explains, as assistive technology names it; set by the highlight
    // that links the panel.
    const QString& PlaceName() const { return FPlaceName; }
    void SetPlaceName(const QString& Value);
    QString AccessibleName() const override { return FPlaceName; }

private:
    bool FInPopup = false;
    QString FPlaceName;
    bool FRadioEnabled = false;
    std::unique_ptr<TStrings> FLines;
    int FMemoHeight = 58;
    TAnchors FFinalAnchors = TAnchors(akLeft) | akTop;
};
