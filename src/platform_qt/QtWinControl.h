#pragma once
// The Qt widget set's windowed control: the Qt widget that shows it. TWinControl keeps its own
// state and pushes it here through the verbs of WSWinControl; the widget reports Qt's events
// back to the control as messages. Native controls (buttons, text boxes, ...) derive from this
// class and from their kind's abstract class, and make a Qt widget of their kind.
//
// Owns its widget. A child control's widget sits inside its parent's widget; the parent
// control destroys its children before itself, so no widget is deleted twice.

#include "ws/WSWinControl.h"

#include <QString>
#include <memory>
#include <vector>

class QWidget;
class TFont;
class TWinControl;

class QtWinControl : public virtual WSWinControl {
public:
    // A plain widget that paints the control and its graphic children.
    explicit QtWinControl(TWinControl* Control);
    ~QtWinControl() override;

    TWinControl* Control() const { return FControl; }
    // The Qt widget set's object behind a widget-set object.
    static QtWinControl* Of(WSWinControl* Handle) { return dynamic_cast<QtWinControl*>(Handle); }

    void SetBounds(const TRect& Bounds) override;
    void ShowHide(bool Visible) override;
    bool IsShowing() const override;
    void SetColor(TColor Color, bool Opaque) override;
    void SetFont(const TFont& Font) override;
    void SetEnabled(bool Enabled) override;
    void SetCursor(TCursor Cursor) override;
    void Invalidate() override;
    void InvalidateRect(const TRect& Rect) override;
    void Repaint() override;
    void SetFocus() override;
    bool Focused() const override;
    void SetTabStop(bool TabStop) override;
    // Links the widgets' Tab order in the given sequence; widgets that take no focus are left
    // out of it.
    static void SetTabChain(const std::vector<WSWinControl*>& Chain);
    void SetText(const QString& Text) override;
    void SetParent(WSWinControl* Parent) override;
    void Raise() override;
    TPoint ClientToScreen(const TPoint& Point) const override;

    // For the back end's helpers that report the widget's events (and the back end's probe):
    // the key to the control's entry points.
    using WSWinControl::Key;

    // For back-end classes and tests: the widget itself.
    QWidget* Widget() const { return FWidget.get(); }

protected:
    // Native controls hand in a widget of their kind; this object owns it from here on.
    QtWinControl(TWinControl* Control, QWidget* Widget);

private:
    TWinControl* FControl;
    std::unique_ptr<QWidget> FWidget;
};
