#pragma once
// How the unit tests reach the back end: the Qt widgets behind controls and forms, the
// actions behind menu items, and the entry points through which Qt's events arrive. The keys
// those entry points take come from the Qt widget set.

#include "TComboBox.h"
#include "TForm.h"
#include "TGraphicControl.h"
#include "TMenuItem.h"
#include "TRichEdit.h"
#include "qt/QtAccessibility.h"
#include "qt/QtForm.h"
#include "qt/QtFormWindow.h"
#include "qt/QtMenuItem.h"
#include "qt/QtRichEdit.h"
#include "qt/QtWidgetSet.h"
#include "qt/QtWinControl.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QWidget>

class BackendProbe {
public:
    // The widget behind a control; asking for it makes it, as any question to the toolkit does.
    static QWidget* Widget(TWinControl* Control) {
        return QtWinControl::Of(&Control->HandleNeeded(Key()))->Widget();
    }
    // Whether the control's widget is made, without making it.
    static bool HasWidget(const TWinControl* Control) { return Control->Handle(Key()) != nullptr; }
    static QWidget* Window(const TForm* Form) {
        return dynamic_cast<QtForm*>(Form->Handle(Key()))->FormWindow();
    }
    static QComboBox* ComboBox(TComboBox* Box) { return static_cast<QComboBox*>(Widget(Box)); }
    // The document that a rich-text box's widget shows.
    static QTextDocument* Document(TRichEdit* Box) {
        return dynamic_cast<QtRichEdit*>(&Box->HandleNeeded(Key()))->Document();
    }
    // The widget that has the keyboard focus in a form's window, or had it last.
    static QWidget* FocusWidget(const TForm* Form) { return Window(Form)->focusWidget(); }
    static QAction* Action(const TMenuItem* Item) {
        return static_cast<QtMenuItem*>(Item->Handle(Key()))->Action();
    }
    // A mouse message as the widget would report it, at a client point.
    static void Mouse(TWinControl* Control, unsigned Msg, std::intptr_t Keys, const TPoint& Pos) {
        Control->MouseMessage(Key(), Msg, Keys, Pos);
    }
    static void LeaveWindow(TWinControl* Control) { Control->MouseLeaveWindow(Key()); }
    static void EnterWindow(TWinControl* Control) { Control->MouseEnterWindow(Key()); }
    static void PaintOn(TGraphicControl& Control, QPainter& Painter) {
        Control.PaintOn(Key(), Painter);
    }
    static QImage Grab(TWinControl* Control) { return Widget(Control)->grab().toImage(); }
    static QImage Grab(TWinControl* Control, const TRect& Rect) {
        return Widget(Control)
            ->grab(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()))
            .toImage();
    }
    static void Activate(TForm* Form, bool Active) { Form->WindowActivationChanged(Key(), Active); }
    // What assistive technology sees of a control.
    static QAccessibleInterface* Accessible(TControl* Control) {
        return QtAccessibility::InterfaceOf(Control);
    }
    // Sees each event that the accessibility bridge sends; nullptr stops.
    static void TapAccessibility(std::function<void(QAccessibleEvent&)> Tap) {
        QtAccessibility::SetEventTap(Key(), std::move(Tap));
    }

private:
    static BackendKey Key() { return QtWidgetSet::Key(); }
};
