#pragma once
// A visual component: it has a Parent (the windowed control it is shown in), bounds in the
// parent's client coordinates, visibility, alignment, anchors, colour and font. Messages
// reach it through Perform and WndProc. The parent never owns it: the Owner destroys it,
// and a windowed parent that goes away first destroys its child controls itself.

#include "base/Badge.h"
#include "base/TComponent.h"
#include "base/Types.h"
#include "controls/TSizeConstraints.h"
#include "graphics/TFont.h"

#include <QSize>

class TWinControl;
class TCanvas;

class TControl : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(Vcl::TCursor Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(Vcl::THelpType HelpType READ HelpType WRITE SetHelpType)
    Q_PROPERTY(QString HelpKeyword READ HelpKeyword WRITE SetHelpKeyword)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)

public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    void SetParentComponent(TComponent* Value) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    // Client coordinates of this control to screen coordinates and back.
    virtual TPoint ClientToScreen(const TPoint& Point) const;
    TPoint ScreenToClient(const TPoint& Point) const;

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible here and in every parent up to a shown window.
    virtual bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    TColor Color() const { return FColor; }
    virtual void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    TFont* Font() { return &FFont; }
    const TFont* Font() const { return &FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    const QString& Caption() const { return FCaption; }
    virtual void SetCaption(const QString& Value);
    const QString& Hint() const { return FHint; }
    void SetHint(const QString& Value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value) { FParentShowHint = Value; }
    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool Value);
    // The pointer's shape while it is over the control.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    // Stored for a help system; nothing in the platform reads them.
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType Value) { FHelpType = Value; }
    const QString& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const QString& Value) { FHelpKeyword = Value; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }

    TSizeConstraints* Constraints() { return &FConstraints; }
    const TSizeConstraints* Constraints() const { return &FConstraints; }

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    void SetName(const QString& NewName) override;

    // Sends a message to the control at once and returns its result.
    std::intptr_t Perform(unsigned Msg, std::intptr_t WParam = 0, std::intptr_t LParam = 0);
    virtual void WndProc(TMessage& Message);

    // Schedules a repaint of the whole control.
    virtual void Invalidate();
    // Repaints now (for controls inside a paint, at the next paint).
    virtual void Repaint();
    void BringToFront();
    void SendToBack();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent GetOnClick() const { return OnClick; }
    void SetOnClick(TNotifyEvent Value) { OnClick = std::move(Value); }
    TNotifyEvent GetOnDblClick() const { return OnDblClick; }
    void SetOnDblClick(TNotifyEvent Value) { OnDblClick = std::move(Value); }
    TMouseEvent GetOnMouseDown() const { return OnMouseDown; }
    void SetOnMouseDown(TMouseEvent Value) { OnMouseDown = std::move(Value); }
    TMouseEvent GetOnMouseUp() const { return OnMouseUp; }
    void SetOnMouseUp(TMouseEvent Value) { OnMouseUp = std::move(Value); }
    TMouseMoveEvent GetOnMouseMove() const { return OnMouseMove; }
    void SetOnMouseMove(TMouseMoveEvent Value) { OnMouseMove = std::move(Value); }

    // The click notification: calls OnClick.
    virtual void Click();
    virtual void DblClick();

    // What the control tells assistive technology (screen readers and the like); the back end
    // turns it into the toolkit's names, roles, states and actions. The name defaults to the
    // caption without accelerator marks, for controls that show their caption; the
    // description to the hint.
    virtual QString AccessibleName() const;
    virtual QString AccessibleDescription() const;
    // Windowed controls default to a pane, the others to a picture.
    virtual TAccessibleRole AccessibleRole() const;
    virtual bool AccessibleCheckable() const { return false; }
    virtual bool AccessibleChecked() const { return false; }
    // Buttons, check boxes and controls with an OnClick handler can be pressed.
    virtual bool HasAccessibleDefaultAction() const;
    // A press from assistive technology: what a click does.
    virtual void AccessibleDefaultAction() { Click(); }

    // The parent's side of the link to it, for the windowed control that takes the control
    // in or lets it go (SetParent).
    void LinkParent(Badge<TWinControl>, TWinControl* AParent) { FParent = AParent; }
    // For the parent: the control joins it, or the parent's client size changed.
    void UpdateAnchorRules(Badge<TWinControl>) { UpdateAnchorRules(); }
    // Anchored sides keep their distance from the parent's edges; an axis anchored on neither
    // side keeps the control's centre at the same fraction of the parent.
    void ApplyAnchors(Badge<TWinControl>);
    // For the parent, whose colour or font changed.
    void ParentColorChanged(Badge<TWinControl>, TColor ParentColor) {
        ParentColorChanged(ParentColor);
    }
    void ParentFontChanged(Badge<TWinControl>, const TFont& ParentFont) {
        ParentFontChanged(ParentFont);
    }

    // What changed in what the control tells assistive technology.
    enum class TAccessibleChange {
        Name,
        Description,
        State,
        Location,
        Shown,
        Hidden,
        Parent,
        Order,
        // A windowed control's window was made, with the control's state in it.
        Created
    };

protected:
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    // The control's own enter and leave notifications (not those relayed from a child).
    virtual void MouseEnter();
    virtual void MouseLeave();
    // Asked while AutoSize is set; may change the proposed size. The default keeps it.
    virtual bool CanAutoSize(int& NewWidth, int& NewHeight);
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void ColorChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }
    virtual void ParentChanged() {}
    // A graphic control's pointer is shown by its parent's window.
    virtual void CursorChanged();
    virtual void ConstraintsChanged();
    // Requests the parent to re-align its children after a change of this control.
    void RequestAlign();
    // With AutoSize set, lets CanAutoSize propose a size and takes it.
    void AdjustSize();
    // Sets the flag without sizing, for constructors.
    void StoreAutoSize(bool Value) { FAutoSize = Value; }
    void ParentColorChanged(TColor ParentColor);
    void ParentFontChanged(const TFont& ParentFont);
    // Tells assistive technology of a change; costs nothing while none is listening. A class
    // whose checked state or own name changes by other means calls it itself.
    void AccessibleChanged(TAccessibleChange Change);

private:
    void HandleMouseMessage(TMessage& Message);
    void HandleEnterLeave(TMessage& Message);
    // Remembers where the control sits relative to its parent's client size, for anchoring.
    void UpdateAnchorRules();
    void SetBoundsByAnchors(int ALeft, int ATop, int AWidth, int AHeight);

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FVisible = true;
    bool FEnabled = true;
    TAlign FAlign = alNone;
    TAnchors FAnchors = TAnchors(akLeft) | akTop;
    TColor FColor = clWindow;
    bool FParentColor = false;
    TFont FFont;
    TSizeConstraints FConstraints;
    bool FParentFont = true;
    QString FCaption;
    QString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    bool FAutoSize = false;
    TCursor FCursor = crDefault;
    THelpType FHelpType = htContext;
    QString FHelpKeyword;
    int FHelpContext = 0;
    bool FClicked = false;
    bool FAnchorMove = false;
    TPoint FAnchorRules;
    QSize FOriginalParentSize;
    TControlStyle FControlStyle =
        TControlStyle(csCaptureMouse) | csClickEvents | csSetCaption | csDoubleClicks;
};

// Packs client coordinates into a mouse message's LParam and back.
inline std::intptr_t PointToLParam(int X, int Y) {
    return static_cast<std::intptr_t>(
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(Y)) << 16) |
        static_cast<std::uint16_t>(X));
}
inline TPoint LParamToPoint(std::intptr_t LParam) {
    return TPoint(static_cast<std::int16_t>(LParam & 0xFFFF),
                  static_cast<std::int16_t>((LParam >> 16) & 0xFFFF));
}
