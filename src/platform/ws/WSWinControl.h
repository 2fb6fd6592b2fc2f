#pragma once
// The widget-set object of a windowed control: the native window that shows it. TWinControl
// keeps its own state and pushes it here through these verbs; the window reports the
// toolkit's events back to the control through the control's typed entry points. Every other
// kind of windowed control derives from this class, virtually, so that a widget set can
// implement the common verbs once and each kind's own verbs beside them.

#include "base/Badge.h"
#include "base/Types.h"

#include <QString>

class TFont;

class WSWinControl {
public:
    WSWinControl() = default;
    virtual ~WSWinControl() = default;
    WSWinControl(const WSWinControl&) = delete;
    WSWinControl& operator=(const WSWinControl&) = delete;

    virtual void SetBounds(const TRect& Bounds) = 0;
    virtual void ShowHide(bool Visible) = 0;
    virtual bool IsShowing() const = 0;
    virtual void SetColor(TColor Color, bool Opaque) = 0;
    virtual void SetFont(const TFont& Font) = 0;
    virtual void SetEnabled(bool Enabled) = 0;
    // The pointer's shape while it is over the window.
    virtual void SetCursor(TCursor Cursor) = 0;
    virtual void Invalidate() = 0;
    virtual void InvalidateRect(const TRect& Rect) = 0;
    virtual void Repaint() = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
    // Whether the Tab key stops at the window.
    virtual void SetTabStop(bool TabStop) = 0;
    virtual void SetText(const QString& Text) = 0;
    // The outer width the control needs to show all of a translated text of its own; 0 when it
    // shows its text as the model has it, or has no text.
    virtual int WidthForTranslatedText() const { return 0; }
    // Places the window inside Parent's (nullptr: in none).
    virtual void SetParent(WSWinControl* Parent) = 0;
    // Puts the window above its siblings; called for each windowed child in z-order.
    virtual void Raise() = 0;
    virtual TPoint ClientToScreen(const TPoint& Point) const = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSWinControl> Key() { return {}; }
};
