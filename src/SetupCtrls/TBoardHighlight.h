#pragma once
// A highlight circle: a soft coloured ring over one place of the board photograph. When the
// mouse enters it, it lights up together with the other circles of its group (same parent
// board image, same Title, same HighlightType) and opens the group's popup, which explains
// the place with the linked content panel. A click pins the popup; the group's entry in the
// per-type menu of the main menu shows a check mark while it is pinned.
//
// The circle is drawn from three cached looks (idle, lit, active), made from what the board
// image drew beneath it at the first paint. Only the idle look shows then: the lit ones are
// made from the same pixels and ring at the next idle moment, or when first needed before it.
//
// Owns the three cached bitmaps and the popup it created (through component ownership).
// RadioPanel and the main menu are references; the menu entries belong to the menu's owner.

#include "SetupCtrlsTypes.h"
#include "TRadioPanel.h"
#include "controls/TGraphicControl.h"
#include "graphics/TBitmap.h"

#include <memory>
#include <optional>
#include <vector>

class TMainMenu;
class TMenuItem;
class TPopupForm;

class TBoardHighlight : public TGraphicControl {
    Q_OBJECT
    // A layout's text shown as the popup's caption and the menu entry, in the user's language.
    Q_CLASSINFO("ShownTexts", "Title")
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE SetCreatePopup)
    Q_PROPERTY(Kit::THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    Q_PROPERTY(TRadioPanel* RadioPanel READ RadioPanel WRITE SetRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(TSizeConstraints* Constraints READ Constraints)
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)
    Q_PROPERTY(TMouseEvent OnMouseDown READ GetOnMouseDown WRITE SetOnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove READ GetOnMouseMove WRITE SetOnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp READ GetOnMouseUp WRITE SetOnMouseUp)

public:
    explicit TBoardHighlight(TComponent* AOwner);
    ~TBoardHighlight() override;

    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool Value) { FCreatePopup = Value; }
    THighlightType HighlightType() const { return FHighlightType; }
    // Sets the ring colour and intensities of the type. The cached looks are not rebuilt.
    void SetHighlightType(THighlightType Value);
    TRadioPanel* RadioPanel() const { return FRadioPanel; }
    // A panel already linked to a circle of another group is refused silently.
    void SetRadioPanel(TRadioPanel* Value);
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value);

    // Title without any "&"; the popup's caption.
    static QString StripAccelerators(const QString& Title);
    // Title reduced to an identifier (names the menu entry); may come out empty.
    static QString MakeIdentifier(const QString& Title);

    const QString& DisplayTitle() const { return FDisplayTitle; }
    const QString& IdentTitle() const { return FIdentTitle; }
    TColor RingColor() const { return FRingColor; }
    float IdleIntensity() const { return FIdleIntensity; }
    float LitIntensity() const { return FLitIntensity; }
    float ActiveIntensity() const { return FActiveIntensity; }
    const TBitmap& IdleImage() const { return *FIdleImage; }
    const TBitmap& LitImage() const;
    const TBitmap& ActiveImage() const;
    // The look that the next paint copies.
    const TBitmap& CurrentImage() const;

    bool Lit() const { return FLit; }
    bool PopupActive() const { return FPopupActive; }
    bool Pinned() const { return FPinned; }
    bool Prepared() const { return FPrepared; }
    // The popup this circle created; none for the other members of its group.
    TPopupForm* Popup() const { return FPopup; }
    TMainMenu* Menu() const { return FMenu; }

    // The members of this circle's group in the parent's control order, itself included;
    // itself alone under a parent that is not a board image.
    std::vector<TBoardHighlight*> Group() const;
    bool OnBoardImage() const;

    // Shows the group's popup, building it on first use.
    void ShowPopup();
    // Pins the group's popup, checks its menu entry and gives it the focus.
    void Pin();
    void PinAndFocus();
    // The kit's own visit of the mouse: entry, then Inside, then leave, each as from the
    // platform (WParam 0 relays them to the group). The leave is not the user's, so a group
    // that opens no popup stays lit after it.
    void SimulateVisit(std::intptr_t WParam, std::intptr_t LParam,
                       const std::function<void()>& Inside);
    // Records whether the group's popup is the active window; raises and repaints.
    void SetPopupActive(bool Active, bool Relay);
    void Unlight();

    // The per-type menu.
    void AddMenuEntry();
    void CheckMenuEntry(bool Checked);
    void MenuEntryClick(TObject* Sender);
    void PreviousClick(TObject* Sender);
    void NextClick(TObject* Sender);

    // The popup's handlers.
    void DoneClick(TObject* Sender);
    void PopupClosed(TObject* Sender, TCloseAction& Action);

    // OnClick, then Pin.
    void Click() override;
    void WndProc(TMessage& Message) override;

    QString AccessibleName() const override { return FDisplayTitle; }
    // What the place is before its popup opens: the panel's whole text, as the popup shows
    // it; none without a panel.
    QString AccessibleDescription() const override;
    TAccessibleRole AccessibleRole() const override { return arPushButton; }
    bool AccessibleCheckable() const override { return true; }
    // While the group's popup is pinned.
    bool AccessibleChecked() const override;
    bool HasAccessibleDefaultAction() const override { return true; }
    void AccessibleDefaultAction() override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, bool Removing) override;

private:
    void MouseEntered(const TMessage& Message);
    void MouseLeft(const TMessage& Message);
    TBitmap* ChosenImage() const;
    void PrepareOnFirstPaint();
    void BuildImages();
    // Makes the lit looks that the first paint left waiting; a cache, so callable when const.
    void MakeLitLooks() const;
    void Relay(unsigned Msg);
    bool GroupOpensPopups() const;
    // The group's popup window, whichever member made it.
    TPopupForm* GroupPopup() const;
    void GroupStateChanged();
    // Names the linked panel after this circle's place.
    void NamePanel();
    // The menu entry of this group, and the walk to a neighbouring entry.
    TMenuItem* FindMenuEntry() const;
    void StepMenu(int Direction);

    bool FCreatePopup = true;
    THighlightType FHighlightType = htOptions;
    TRadioPanel* FRadioPanel = nullptr;
    QString FTitle;
    QString FDisplayTitle;
    QString FIdentTitle;

    TColor FRingColor = clYellow;
    float FIdleIntensity = 0.5F;
    float FLitIntensity = 0.75F;
    float FActiveIntensity = 1.0F;
    std::unique_ptr<TBitmap> FIdleImage;
    std::unique_ptr<TBitmap> FActiveImage;
    std::unique_ptr<TBitmap> FLitImage;
    // The ring of the lit looks as the first paint found it; until they are made, the lit
    // bitmap holds the pixels beneath the circle.
    struct TWaitingLitLooks {
        TColor RingColor;
        float LitIntensity;
        float ActiveIntensity;
    };
    mutable std::optional<TWaitingLitLooks> FWaitingLitLooks;

    bool FLit = false;
    bool FPopupActive = false;
    bool FPinned = false;
    bool FPrepared = false;
    bool FSimulatedVisit = false;
    TPopupForm* FPopup = nullptr;
    TMainMenu* FMenu = nullptr;
};
