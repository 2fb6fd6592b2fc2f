#pragma once
// How the unit tests reach the back end: the Qt widgets behind controls and forms, the
// actions behind menu items, and the entry points through which Qt's events arrive. Only its
// source sees the back end's headers; the tests see Qt's own classes.

// The control headers and the Qt classes that the probe's answers are, for the tests' use.
#include "controls/TComboBox.h"
#include "controls/TForm.h"
#include "controls/TGraphicControl.h"
#include "controls/TMenuItem.h"
#include "controls/TRichEdit.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QTextDocument>
#include <QWidget>
#include <cstdint>
#include <functional>

class BackendProbe {
public:
    // The widget behind a control; asking for it makes it, as any question to the toolkit does.
    static QWidget* Widget(TWinControl* Control);
    // Whether the control's widget is made, without making it.
    static bool HasWidget(const TWinControl* Control);
    static QWidget* Window(const TForm* Form);
    static QComboBox* ComboBox(TComboBox* Box);
    // The document that a rich-text box's widget shows.
    static QTextDocument* Document(TRichEdit* Box);
    // The widget that has the keyboard focus in a form's window, or had it last.
    static QWidget* FocusWidget(const TForm* Form);
    static QAction* Action(const TMenuItem* Item);
    // A mouse message as the widget would report it, at a client point.
    static void Mouse(TWinControl* Control, unsigned Msg, std::intptr_t Keys, const TPoint& Pos);
    static void LeaveWindow(TWinControl* Control);
    static void EnterWindow(TWinControl* Control);
    // Paints Region of a windowed control as its window does: the control, then its graphic
    // children. Surface is the image that Painter draws into, to read back from; without one,
    // the region is drawn off screen first.
    static void Paint(TWinControl* Control, QPainter& Painter, const TRect& Region,
                      const QImage* Surface = nullptr);
    static QImage Grab(TWinControl* Control);
    static QImage Grab(TWinControl* Control, const TRect& Rect);
    static void Activate(TForm* Form, bool Active);
    // What assistive technology sees of a control.
    static QAccessibleInterface* Accessible(TControl* Control);
    // Sees each event that the accessibility bridge sends; nullptr stops.
    static void TapAccessibility(std::function<void(QAccessibleEvent&)> Tap);
};
