// Windowed controls get their Qt widgets on first need: when showing them would make them
// appear, when a child's widget needs its parent's, on focus, or when something asks what only
// the toolkit knows. Until then their state waits in the control, and all of it reaches the
// widget when it is made.

#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TButton.h"
#include "controls/TComboBox.h"
#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "controls/TLabel.h"
#include "controls/TMemo.h"
#include "controls/TRichEdit.h"
#include "controls/TStatusBar.h"
#include "ws/WSWinControl.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A panel that counts the widgets made for it.
class TCountingPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    // The number of times a widget was made for this panel. The tests expect 0 while no widget is
    // needed and exactly 1 after any number of needs.
    int Made = 0;

protected:
    // Counts first and then leaves the widget to the ordinary panel, so the counting does not
    // change what the widget is.
    std::unique_ptr<WSWinControl> CreateWidgetSetObject() override {
        ++Made;
        return TCustomPanel::CreateWidgetSetObject();
    }
};

// A shown form, with room for the controls of each case.
class LazyHandleTest : public ::testing::Test {
protected:
    // The form is shown and pending events are processed before each case, so the form already has
    // its widget. Any control without one is then lazy only because of its own visibility or its
    // parent's.
    void SetUp() override {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(40, 40, 400, 300);
        Form->Show();
        ProcessEvents();
    }

    // A panel of the form, hidden before it is placed, as the page parks its panels.
    TCountingPanel* ParkedPanel() {
        // Hidden before SetParent, because placing a visible control on the shown form makes its
        // widget at once, as the "shown" step of the first test expects.
        auto* panel = new TCountingPanel(Form.get());
        panel->SetBounds(10, 10, 200, 150);
        panel->Hide();
        panel->SetParent(Form.get());
        return panel;
    }

    std::unique_ptr<TForm> Form;
};

QWidget* ParentWidgetOf(TWinControl* Control) {
    // Asking for the child's widget also makes its parent's widget if there is none yet.
    return BackendProbe::Widget(Control)->parentWidget();
}

// The positions of the widgets among their parent's children, bottom first.
std::vector<int> StackingOf(const std::vector<TWinControl*>& Controls) {
    // children() lists every child object of the parent, not just widgets, so these indexes are
    // only compared with each other to check their order.
    std::vector<int> places;
    for (TWinControl* c : Controls) {
        QWidget* widget = BackendProbe::Widget(c);
        places.push_back(static_cast<int>(widget->parentWidget()->children().indexOf(widget)));
    }
    return places;
}

} // namespace

TEST_F(LazyHandleTest, HiddenControlsAndControlsOfHiddenParentsHaveNoWidget) {
    // For each kind of control, five placements are tried: with no parent, hidden in the shown
    // form, visible in the parked panel, visible in a hidden form, and visible in the shown form.
    // Only the last one should get a widget.
    const std::vector<std::pair<const char*, std::function<TWinControl*(TComponent*)>>> kinds{
        {"panel", [](TComponent* O) { return new TCustomPanel(O); }},
        {"button", [](TComponent* O) { return new TButton(O); }},
        {"memo", [](TComponent* O) { return new TMemo(O); }},
        {"rich edit", [](TComponent* O) { return new TRichEdit(O); }},
        {"combo box", [](TComponent* O) { return new TComboBox(O); }},
        {"status bar", [](TComponent* O) { return new TStatusBar(O); }},
    };
    TCountingPanel* parked = ParkedPanel();
    TForm hiddenForm(nullptr);
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        TWinControl* alone = make(Form.get());
        EXPECT_FALSE(BackendProbe::HasWidget(alone)) << "made, in no parent";
        TWinControl* hidden = make(Form.get());
        hidden->Hide();
        hidden->SetParent(Form.get());
        EXPECT_FALSE(BackendProbe::HasWidget(hidden)) << "hidden in a shown form";
        TWinControl* inParked = make(Form.get());
        inParked->SetParent(parked);
        EXPECT_FALSE(BackendProbe::HasWidget(inParked)) << "visible in a hidden panel";
        TWinControl* inHiddenForm = make(&hiddenForm);
        inHiddenForm->SetParent(&hiddenForm);
        EXPECT_FALSE(BackendProbe::HasWidget(inHiddenForm)) << "visible in a hidden form";
        TWinControl* shown = make(Form.get());
        shown->SetParent(Form.get());
        EXPECT_TRUE(BackendProbe::HasWidget(shown)) << "visible in a shown form";
    }
    // The parked panel got children of every kind, yet no widget was made for it.
    EXPECT_EQ(parked->Made, 0);
    // Showing the hidden form must now make and show a widget for each control placed in it, one
    // per kind. Every kind is windowed, which makes the cast to TWinControl valid.
    hiddenForm.Show();
    for (int i = 0; i < hiddenForm.ControlCount(); ++i) {
        auto* c = static_cast<TWinControl*>(hiddenForm.Controls(i));
        EXPECT_TRUE(BackendProbe::HasWidget(c)) << c->metaObject()->className();
        EXPECT_TRUE(BackendProbe::Widget(c)->isVisible()) << c->metaObject()->className();
    }
}

// Each way of needing the widget makes it once; the others after it find it there.
TEST_F(LazyHandleTest, EachNeedMakesTheWidgetOnce) {
    struct TNeed {
        const char* Name;
        std::function<void(TCountingPanel&)> Need;
    };
    const std::vector<TNeed> needs{
        {"shown", [](TCountingPanel& P) { P.Show(); }},
        {"a child shown in it, and it shown",
         [](TCountingPanel& P) {
             auto* child = new TCountingPanel(&P);
             child->Hide();
             child->SetParent(&P);
             child->Show();
             // On the repeat pass the panel has already been shown by the first need, so the child
             // can only be expected to have no widget while the panel is still hidden.
             if (!P.Visible()) {
                 EXPECT_EQ(child->Made, 0) << "the panel itself is still hidden";
             }
             P.Show();
             EXPECT_EQ(child->Made, 1);
         }},
        {"a child's widget asked for",
         [](TCountingPanel& P) {
             auto* child = new TButton(&P);
             child->SetParent(&P);
             // The button's widget is asked for here, and its parent must be the panel's widget,
             // which was made for the purpose.
             EXPECT_EQ(ParentWidgetOf(child), BackendProbe::Widget(&P));
         }},
        {"focused", [](TCountingPanel& P) { P.SetFocus(); }},
        {"its place on the screen asked", [](TCountingPanel& P) { P.ClientToScreen(TPoint()); }},
        {"asked by assistive technology",
         [](TCountingPanel& P) { EXPECT_NE(BackendProbe::Accessible(&P), nullptr); }},
    };
    for (const TNeed& n : needs) {
        SCOPED_TRACE(n.Name);
        TCountingPanel* panel = ParkedPanel();
        ASSERT_EQ(panel->Made, 0);
        n.Need(*panel);
        EXPECT_EQ(panel->Made, 1);
        QWidget* widget = BackendProbe::Widget(panel);
        EXPECT_EQ(widget->parentWidget(), BackendProbe::Widget(Form.get()));
        for (const TNeed& again : needs) {
            again.Need(*panel);
        }
        panel->Hide();
        panel->Show();
        EXPECT_EQ(panel->Made, 1);
        EXPECT_EQ(BackendProbe::Widget(panel), widget);
    }
}

// Reading Text of an editable box is answered by its widget. Reading it therefore makes the widget
// even though the box is hidden and was given its text while it had none.
TEST_F(LazyHandleTest, AnEditableBoxsTextIsAskedOfItsWidget) {
    auto* box = new TComboBox(Form.get());
    box->SetStyle(csDropDown);
    box->Hide();
    box->SetParent(Form.get());
    box->SetText(QStringLiteral("typed"));
    ASSERT_FALSE(BackendProbe::HasWidget(box));
    EXPECT_EQ(box->Text(), "typed");
    EXPECT_TRUE(BackendProbe::HasWidget(box));
}

// What was set while the control had no widget, read back from the Qt widget once it is shown.
TEST_F(LazyHandleTest, EverythingSetBeforeTheWidgetIsInIt) {
    // Make creates the control, Set changes it while it has no widget, and Check reads the Qt
    // widget once the control has been shown.
    struct TPropertyCase {
        const char* Name;
        std::function<TWinControl*(TComponent*)> Make;
        std::function<void(TWinControl&)> Set;
        std::function<void(QWidget&)> Check;
    };
    const auto panel = [](TComponent* O) { return new TCustomPanel(O); };
    const std::vector<TPropertyCase> cases{
        {"bounds", panel, [](TWinControl& C) { C.SetBounds(7, 9, 61, 33); },
         [](QWidget& W) { EXPECT_EQ(W.geometry(), QRect(7, 9, 61, 33)); }},
        {"disabled", panel, [](TWinControl& C) { C.SetEnabled(false); },
         [](QWidget& W) { EXPECT_FALSE(W.isEnabled()); }},
        {"colour", panel, [](TWinControl& C) { C.SetColor(static_cast<TColor>(0x00123456)); },
         [](QWidget& W) {
             // The colour value holds 0x56 in its low byte and 0x12 in its third byte. The check
             // expects the low byte as red, so this value becomes red 0x56, green 0x34 and blue
             // 0x12.
             EXPECT_EQ(W.palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
         }},
        {"font", [](TComponent* O) { return new TButton(O); },
         [](TWinControl& C) {
             C.Font()->SetName(QStringLiteral("DejaVu Serif"));
             C.Font()->SetSize(17); // 17 pt at 96 dpi: 22.67 pixels
             C.Font()->SetStyle(TFontStyles(fsBold));
         },
         [](QWidget& W) {
             EXPECT_EQ(W.font().family(), "DejaVu Serif");
             // Pixel size is compared, so 22.67 must round to 23.
             EXPECT_EQ(W.font().pixelSize(), 23);
             EXPECT_TRUE(W.font().bold());
         }},
        {"pointer", panel, [](TWinControl& C) { C.SetCursor(crHandPoint); },
         [](QWidget& W) { EXPECT_EQ(W.cursor().shape(), Qt::PointingHandCursor); }},
        {"tab stop", panel, [](TWinControl& C) { C.SetTabStop(true); },
         [](QWidget& W) { EXPECT_EQ(W.focusPolicy(), Qt::StrongFocus); }},
        {"button caption", [](TComponent* O) { return new TButton(O); },
         [](TWinControl& C) { C.SetCaption(QStringLiteral("&Apply")); },
         [](QWidget& W) { EXPECT_EQ(static_cast<QPushButton&>(W).text(), "&Apply"); }},
        {"combo box items and choice", [](TComponent* O) { return new TComboBox(O); },
         [](TWinControl& C) {
             auto& box = static_cast<TComboBox&>(C);
             box.Items()->SetStrings({"Bus Powered", "Power Screw Terminal", "Power Jack"});
             box.SetItemIndex(2);
         },
         [](QWidget& W) {
             auto& box = static_cast<QComboBox&>(W);
             ASSERT_EQ(box.count(), 3);
             EXPECT_EQ(box.itemText(1), "Power Screw Terminal");
             // Item 2 is the third string. Checking both the index and the text shows that the
             // items arrived before the choice was applied.
             EXPECT_EQ(box.currentIndex(), 2);
             EXPECT_EQ(box.currentText(), "Power Jack");
         }},
        {"editable combo box text", [](TComponent* O) { return new TComboBox(O); },
         [](TWinControl& C) {
             auto& box = static_cast<TComboBox&>(C);
             box.SetStyle(csDropDown);
             box.Items()->SetStrings({"one", "two"});
             box.SetText(QStringLiteral("twenty"));
         },
         [](QWidget& W) {
             auto& box = static_cast<QComboBox&>(W);
             ASSERT_NE(box.lineEdit(), nullptr);
             EXPECT_EQ(box.lineEdit()->text(), "twenty");
             // "twenty" is not one of the items, so the box shows the typed text with no current
             // item, which is index -1.
             EXPECT_EQ(box.currentIndex(), -1);
         }},
        {"editable combo box text, then a choice", [](TComponent* O) { return new TComboBox(O); },
         [](TWinControl& C) {
             auto& box = static_cast<TComboBox&>(C);
             box.SetStyle(csDropDown);
             box.Items()->SetStrings({"one", "two"});
             box.SetText(QStringLiteral("twenty"));
             // A choice made after the text wins: the edit shows item 1, "two", in place of
             // "twenty", so the stored order of the two settings counts.
             box.SetItemIndex(1);
         },
         [](QWidget& W) { EXPECT_EQ(static_cast<QComboBox&>(W).lineEdit()->text(), "two"); }},
        {"memo lines and read-only", [](TComponent* O) { return new TMemo(O); },
         [](TWinControl& C) {
             auto& memo = static_cast<TMemo&>(C);
             memo.Lines()->SetStrings({"first line", "second line"});
             memo.SetReadOnly(true);
         },
         [](QWidget& W) {
             auto& edit = static_cast<QPlainTextEdit&>(W);
             // The memo's lines reach the widget joined by a single newline.
             EXPECT_EQ(edit.toPlainText(), "first line\nsecond line");
             EXPECT_TRUE(edit.isReadOnly());
         }},
    };
    for (const TPropertyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWinControl* control = c.Make(Form.get());
        control->Hide();
        control->SetParent(Form.get());
        c.Set(*control);
        // Makes sure the Set step did not itself make the widget; otherwise the check would not
        // test state that was waiting in the control.
        ASSERT_FALSE(BackendProbe::HasWidget(control));
        control->Show();
        ASSERT_TRUE(BackendProbe::HasWidget(control));
        QWidget* widget = BackendProbe::Widget(control);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->parentWidget(), BackendProbe::Widget(Form.get()));
        c.Check(*widget);
    }
}

// A hidden child whose widget is made with its parent's stays hidden; the visible ones show.
TEST_F(LazyHandleTest, ChildrenMadeWithTheirParentShowAsTheyAreSet) {
    // The panel stays parked until Show. Showing it makes the widget of its visible child with the
    // bounds set before, but not the widget of its hidden child.
    TCountingPanel* panel = ParkedPanel();
    auto* shown = new TCountingPanel(panel);
    shown->SetBounds(1, 2, 30, 40);
    shown->SetParent(panel);
    auto* hidden = new TCountingPanel(panel);
    hidden->Hide();
    hidden->SetParent(panel);
    panel->Show();
    EXPECT_EQ(shown->Made, 1);
    EXPECT_TRUE(BackendProbe::Widget(shown)->isVisible());
    EXPECT_EQ(BackendProbe::Widget(shown)->geometry(), QRect(1, 2, 30, 40));
    EXPECT_EQ(hidden->Made, 0);
    // Asking for the hidden child's widget makes it only now, and it stays hidden.
    EXPECT_FALSE(BackendProbe::Widget(hidden)->isVisible());
    EXPECT_EQ(hidden->Made, 1);
}

// Widgets made late stack as their controls do: in the order of insertion, changed by
// BringToFront; and the Tab key visits them by TabOrder.
TEST_F(LazyHandleTest, WidgetsMadeLateTakeTheirControlsPlaceInTheStackAndTabOrder) {
    // Four parked panels with TabOrder 0 to 3. BringToFront on panel 0 moves it to the top of the
    // stack before any panel has a widget.
    std::vector<TCountingPanel*> panels;
    for (int i = 0; i < 4; ++i) {
        panels.push_back(ParkedPanel());
        panels.back()->SetTabStop(true);
        panels.back()->SetTabOrder(i);
    }
    panels[0]->BringToFront(); // now 1, 2, 3, 0
    // The panels are shown in a scrambled order, so the widgets are made in an order unlike both
    // the stack and the tab order. The checks below must still find the control's order.
    for (int i : {2, 0, 3, 1}) {
        panels[i]->Show();
    }
    // Listed bottom to top as the controls are stacked, so their indexes among the form widget's
    // children must be ascending.
    const std::vector<int> places = StackingOf({panels[1], panels[2], panels[3], panels[0]});
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()))
        << places[0] << " " << places[1] << " " << places[2] << " " << places[3];
    // Tab order follows TabOrder rather than the order in which the widgets were made: the focus
    // chain leads from panel i to panel i + 1.
    for (int i = 0; i + 1 < 4; ++i) {
        EXPECT_EQ(BackendProbe::Widget(panels[i])->nextInFocusChain(),
                  BackendProbe::Widget(panels[i + 1]))
            << i;
    }
}

// Assistive technology sees a hidden control that has no widget yet where it saw it before:
// in its parent's children, in order, as an invisible pane.
TEST_F(LazyHandleTest, AssistiveTechnologySeesControlsWithoutWidgetsInTheirPlace) {
    // The parked panel sits between two labels. The form's accessible children must keep that
    // order, with the panel reported as an invisible pane.
    auto* before = new TLabel(Form.get());
    before->SetCaption(QStringLiteral("Before"));
    before->SetParent(Form.get());
    TCountingPanel* panel = ParkedPanel();
    auto* after = new TLabel(Form.get());
    after->SetCaption(QStringLiteral("After"));
    after->SetParent(Form.get());
    QAccessibleInterface* form =
        QAccessible::queryAccessibleInterface(BackendProbe::Widget(Form.get()));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->childCount(), 3);
    EXPECT_EQ(form->child(0)->text(QAccessible::Name), "Before");
    EXPECT_EQ(form->child(1)->role(), QAccessible::Pane);
    EXPECT_TRUE(form->child(1)->state().invisible);
    EXPECT_EQ(form->child(2)->text(QAccessible::Name), "After");
    // Afterwards the panel has exactly one widget, made while its accessible interface was asked
    // for.
    EXPECT_EQ(panel->Made, 1);
}

// Run under the sanitizers: controls that never had a widget go without touching one.
TEST_F(LazyHandleTest, ControlsThatNeverHadAWidgetAreDestroyedCleanly) {
    // The combo box, memo and button are given content and put in the parked panel, so none of
    // them ever gets a widget.
    TCountingPanel* panel = ParkedPanel();
    auto* box = new TComboBox(Form.get());
    box->Items()->SetStrings({"a", "b"});
    box->SetParent(panel);
    auto* memo = new TMemo(Form.get());
    memo->Lines()->SetStrings({"text"});
    memo->SetParent(panel);
    auto* button = new TButton(Form.get());
    button->SetParent(panel);
    // A status bar with no owner and no parent is deleted directly. The box is deleted while it
    // still sits in the panel.
    auto* alone = new TStatusBar(nullptr);
    delete alone;
    delete box;
    EXPECT_EQ(panel->Made, 0);
    EXPECT_FALSE(BackendProbe::HasWidget(memo));
    // Destroying the form deletes the panel, the memo and the button that it owns, none of which
    // ever had a widget.
    Form.reset();
}
