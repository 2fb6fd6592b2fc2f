#pragma once
// A three-pin header with a shunt, drawn without a window of its own; a click moves the
// shunt. The picture is drawn upright (pins in a row) into an off-screen bitmap, turned into
// a second one for the orientation, and copied to the parent's surface in one block, so the
// control covers its whole rectangle and does not flicker.
//
// Owns both bitmaps; they live as long as the control and are only resized.

#include "SetupCtrlsTypes.h"
#include "controls/TGraphicControl.h"
#include "graphics/TBitmap.h"

#include <memory>

class TThreeJumper : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(Kit::TJumperState JumperState READ JumperState WRITE SetJumperState)
    Q_PROPERTY(int BaseColor READ BaseColor WRITE SetBaseColor)
    Q_PROPERTY(int PinColor READ PinColor WRITE SetPinColor)
    Q_PROPERTY(int JumperColor READ JumperColor WRITE SetJumperColor)
    Q_PROPERTY(Kit::TOrientationType Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE SetAllowOpen)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)

public:
    explicit TThreeJumper(TComponent* AOwner);
    ~TThreeJumper() override;

    TJumperState JumperState() const { return FJumperState; }
    // jsOpen is refused while AllowOpen is False.
    void SetJumperState(TJumperState Value);
    TColor BaseColor() const { return FBaseColor; }
    void SetBaseColor(TColor Value);
    TColor PinColor() const { return FPinColor; }
    void SetPinColor(TColor Value);
    TColor JumperColor() const { return FJumperColor; }
    void SetJumperColor(TColor Value);
    TOrientationType Orientation() const { return FOrientation; }
    // A change between the horizontal and the vertical pair exchanges Width and Height at
    // the next paint, once the control has been painted.
    void SetOrientation(TOrientationType Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    // bsNone or bsSingle (a black outline around the base); other styles are refused.
    void SetBorderStyle(TBorderStyle Value);
    bool AllowOpen() const { return FAllowOpen; }
    // Turning it off takes the shunt off jsOpen.
    void SetAllowOpen(bool Value);

    // Advances the shunt, then calls OnClick, which thus sees the new state.
    void Click() override;

    // Which jumper of its parent this is and where the shunt sits as seen on the screen,
    // e.g. "Jumper 2 of 3: shunt on the middle and right pins".
    QString AccessibleName() const override;
    TAccessibleRole AccessibleRole() const override { return arPushButton; }
    bool HasAccessibleDefaultAction() const override { return true; }
    // A press moves the shunt as a click does; a disabled jumper stays as it is.
    void AccessibleDefaultAction() override;

protected:
    void Paint() override;

private:
    TJumperState NextState() const;
    // "Jumper 2 of 3" among the jumpers of the parent, or "Jumper" when it stands alone.
    QString AccessibleTitle() const;
    QString AccessibleShuntPlace() const;
    void ApplySizeSwap();
    void DrawUpright(TCanvas& Canvas, int W, int H) const;
    TColor BackgroundColor() const;
    void TurnPicture();
    static bool IsVertical(TOrientationType Value) { return Value == otLeft || Value == otRight; }

    TOrientationType FOrientation = otUp;
    TJumperState FJumperState = jsOpen;
    // The picture as shown (turned) and as drawn (upright).
    std::unique_ptr<TBitmap> FTurnBitmap = std::make_unique<TBitmap>();
    std::unique_ptr<TBitmap> FDrawBitmap = std::make_unique<TBitmap>();
    // Width and Height are to be exchanged at the next paint.
    bool FSwapSize = false;
    bool FPainted = false;
    TColor FBaseColor = clGray;
    TColor FJumperColor = clMaroon;
    TColor FPinColor = clYellow;
    TBorderStyle FBorderStyle = bsSingle;
    bool FAllowOpen = true;
};
