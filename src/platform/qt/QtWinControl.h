#pragma once
// The back end of a windowed control: the Qt widget that shows it. TWinControl keeps its own
// state and pushes it here through a few verbs; the widget reports Qt's events back to the
// control as messages. Native controls (buttons, text boxes, ...) derive from this class and
// make a Qt widget of their kind.
//
// Owns its widget. A child control's widget sits inside its parent's widget; the parent
// control destroys its children before itself, so no widget is deleted twice.

#include "Types.h"

#include <QString>
#include <memory>
#include <vector>

class QWidget;
class TFont;
class TWinControl;

class QtWinControl {
public:
    // A plain widget that paints the control and its graphic children.
    explicit QtWinControl(TWinControl* Control);
    virtual ~QtWinControl();
    QtWinControl(const QtWinControl&) = delete;
    QtWinControl& operator=(const QtWinControl&) = delete;

    TWinControl* Control() const { return FControl; }

    // The verbs.
    virtual void SetBounds(const TRect& Bounds);
    virtual void ShowHide(bool Visible);
    virtual bool IsShowing() const;
    virtual void SetColor(TColor Color, bool Opaque);
    virtual void SetFont(const TFont& Font);
    void SetEnabled(bool Enabled);
    void SetCursor(TCursor Cursor);
    void Invalidate();
    void InvalidateRect(const TRect& Rect);
    void Repaint();
    void SetFocus();
    bool Focused() const;
    // Whether the Tab key stops at the widget.
    virtual void SetTabStop(bool TabStop);
    // Links the widgets' Tab order in the given sequence; widgets that take no focus are left
    // out of it.
    static void SetTabChain(const std::vector<QtWinControl*>& Chain);
    virtual void SetText(const QString& Text);
    void SetParent(QtWinControl* Parent);
    // Puts the widget above its siblings; called for each windowed child in z-order.
    void Raise();
    TPoint ClientToScreen(const TPoint& Point) const;

    // For back-end classes and tests: the widget itself.
    QWidget* Widget() const { return FWidget.get(); }

protected:
    // Native controls hand in a widget of their kind; this object owns it from here on.
    QtWinControl(TWinControl* Control, QWidget* Widget);

private:
    TWinControl* FControl;
    std::unique_ptr<QWidget> FWidget;
};
