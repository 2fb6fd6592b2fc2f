/*
 * Holds the panel's drawing settings. Every setter stores and repaints only on a change, except
 * SetFullRepaint, which just stores. The defaults give a one-pixel raised bevel with no frame, no
 * border gap and a centred caption.
 */
#pragma once
// A windowed container with bevels and a centred caption. Derived classes publish what
// they need of it.

#include "controls/TWinControl.h"

class TCustomPanel : public TWinControl {
    Q_OBJECT

public:
    explicit TCustomPanel(TComponent* AOwner);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool Value) { FFullRepaint = Value; }

protected:
    void Paint() override;

private:
    void DrawBevel(TRect& Rect, TBevelCut Cut);

    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    // Pixels between the outer and inner bevels.
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    TAlignment FAlignment = taCenter;
    bool FFullRepaint = true;
};
