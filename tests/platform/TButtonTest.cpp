/*
 * Tests TButton and tab navigation against a live Qt backend. Each test builds a form either in
 * code or from a text layout, then checks both the control's own properties and the widget that
 * BackendProbe exposes behind it. Keys and mouse clicks are sent with QTest to whichever widget
 * has the focus. Tests that press keys therefore first show the form and wait until its window is
 * active (ShowActive), then move the focus and wait until it has arrived (FocusOn). The
 * ButtonPress fixture counts OnClick calls per button, and TabWalk maps focus widgets back to
 * control names so that a tab order reads as one string.
 */
#include "controls/TButton.h"
#include "BackendProbe.h"
#include "TestForm.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "controls/TMemo.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// qobject_cast yields null when the backend widget is not a QPushButton, so only the defaults test
// guards the result before dereferencing it.
QPushButton* PushButtonOf(TButton* Button) {
    return qobject_cast<QPushButton*>(BackendProbe::Widget(Button));
}

// Shows a form and waits until it is the active window, where keys go.
void ShowActive(TForm* Form) {
    // First gives the window manager 500 ms to activate the window by itself; only if that fails
    // does it ask explicitly and wait again with WaitUntil's default timeout.
    Form->Show();
    QWidget* window = BackendProbe::Window(Form);
    if (!WaitUntil([&] { return window->isActiveWindow(); }, 500)) {
        window->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return window->isActiveWindow(); }));
    }
}

// Focus may arrive after SetFocus returns, so this waits until the form's focus widget is the
// control's own widget before any key is sent to it.
void FocusOn(TForm* Form, TWinControl* Control) {
    Control->SetFocus();
    ASSERT_TRUE(WaitUntil(
        [&] { return BackendProbe::FocusWidget(Form) == BackendProbe::Widget(Control); }));
}

} // namespace

TEST(TButton, DefaultsAreTheClassicOnes) {
    TButton button(nullptr);
    EXPECT_EQ(button.Width(), 75);
    EXPECT_EQ(button.Height(), 25);
    EXPECT_TRUE(button.TabStop());
    // A new button without a parent reports TabOrder -1.
    EXPECT_EQ(button.TabOrder(), -1);
    EXPECT_FALSE(button.Default());
    EXPECT_FALSE(button.Cancel());
    EXPECT_TRUE(button.Caption().isEmpty());
    EXPECT_TRUE(button.Enabled());
    EXPECT_TRUE(button.Visible());
    EXPECT_EQ(button.Anchors(), TAnchors(akLeft) | akTop);
    ASSERT_NE(PushButtonOf(&button), nullptr);
    // TabStop true shows up as StrongFocus on the widget; with TabStop false the layout test
    // expects ClickFocus instead.
    EXPECT_EQ(PushButtonOf(&button)->focusPolicy(), Qt::StrongFocus);

    // Named at run time, a button shows its name until it gets a caption.
    button.SetName(QStringLiteral("OkButton"));
    // The caption was still empty when the name was set, so the name is copied into both the
    // caption and the widget's text.
    EXPECT_EQ(button.Caption(), "OkButton");
    EXPECT_EQ(PushButtonOf(&button)->text(), "OkButton");
}

namespace {

// Button1 sets every property to a value other than its default, so a property that is not read
// back fails the test. Button2 has no caption, which checks that a stored button keeps an empty
// caption instead of taking its name.
const char* const kButtonLayout = R"(object TestForm1: TTestForm
  Width = 400
  Height = 300
  object Button1: TButton
    Left = 20
    Top = 30
    Width = 90
    Height = 27
    Caption = '&Start'
    Default = True
    Cancel = True
    Anchors = [akRight, akBottom]
    Font.Height = -15
    Font.Style = [fsBold]
    ParentFont = False
    Constraints.MinWidth = 80
    Hint = 'Opens the first popup'
    ShowHint = True
    Enabled = False
    TabOrder = 1
    TabStop = False
    OnClick = ItemClick
  end
  object Button2: TButton
    Left = 120
    Top = 30
    Visible = False
    TabOrder = 0
  end
end
)";

} // namespace

TEST(TButton, LoadsEveryPublishedPropertyFromALayout) {
    TTestForm form;
    form.LoadLayout(QString::fromUtf8(kButtonLayout));
    auto* button = qobject_cast<TButton*>(form.FindComponent(QStringLiteral("Button1")));
    auto* second = qobject_cast<TButton*>(form.FindComponent(QStringLiteral("Button2")));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(second, nullptr);

    // Bounds takes left, top, width and height, matching the Left, Top, Width and Height lines of
    // the layout.
    EXPECT_EQ(button->BoundsRect(), Bounds(20, 30, 90, 27));
    EXPECT_EQ(button->Caption(), "&Start");
    EXPECT_TRUE(button->Default());
    EXPECT_TRUE(button->Cancel());
    EXPECT_EQ(button->Anchors(), TAnchors(akRight) | akBottom);
    EXPECT_EQ(button->Font()->Height(), -15);
    EXPECT_FALSE(button->ParentFont());
    EXPECT_EQ(button->Constraints()->MinWidth(), 80);
    EXPECT_EQ(button->Hint(), "Opens the first popup");
    EXPECT_TRUE(button->ShowHint());
    EXPECT_FALSE(button->Enabled());
    EXPECT_EQ(button->TabOrder(), 1);
    EXPECT_FALSE(button->TabStop());
    // Button1 is loaded with Enabled = False, yet the test expects Click to run the ItemClick
    // handler named in the layout; Calls records the handler and the sender's name.
    button->Click();
    EXPECT_EQ(form.Calls.last(), "ItemClick:Button1");

    // What the window shows.
    QPushButton* push = PushButtonOf(button);
    EXPECT_EQ(push->text(), "&Start");
    EXPECT_EQ(push->geometry(), QRect(20, 30, 90, 27));
    // The negative Font.Height is expected to become a pixel size of its magnitude: -15 becomes
    // 15.
    EXPECT_EQ(push->font().pixelSize(), 15);
    EXPECT_TRUE(push->font().bold());
    EXPECT_FALSE(push->isEnabled());
    // TabStop = False turns the widget's focus policy into ClickFocus.
    EXPECT_EQ(push->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(push->isDefault());

    // A stored button without a caption does not show its name.
    EXPECT_TRUE(second->Caption().isEmpty());
    EXPECT_TRUE(PushButtonOf(second)->text().isEmpty());
    EXPECT_FALSE(second->Visible());
    EXPECT_TRUE(PushButtonOf(second)->isHidden());
}

TEST(TButton, AnchorsMoveTheWindowWithTheForm) {
    TForm form(nullptr);
    // With bsNone the form has no border or title bar, so its bounds and its client area match and
    // the anchor arithmetic stays exact.
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 400, 300);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(300, 250, 75, 25);
    button->SetAnchors(TAnchors(akRight) | akBottom);
    // The form grows by 50 wide and 20 high. A button anchored right and bottom keeps its distance
    // to those edges and its size: 300 + 50 = 350 and 250 + 20 = 270.
    form.SetBounds(0, 0, 450, 320);
    EXPECT_EQ(button->BoundsRect(), Bounds(350, 270, 75, 25));
    EXPECT_EQ(PushButtonOf(button)->geometry(), QRect(350, 270, 75, 25));
}

// ---- Pressing ------------------------------------------------------------------------------

namespace {

// A form with a default and a cancel button, a read-only text and an editable one.
class ButtonPress : public ::testing::Test {
protected:
    // Two buttons sit on a row at y 200: Ok, the default button, whose caption &Go makes Alt+G its
    // accelerator, and Cancel. Above them are two memos at x 10: a read-only one at top 0 and an
    // editable one at top 100.
    ButtonPress() : Form(std::make_unique<TForm>(nullptr)) {
        Form->SetBounds(100, 100, 400, 300);
        Ok = AddButton(QStringLiteral("&Go"), 10);
        Ok->SetDefault(true);
        Ok->OnClick = [this](TObject* Sender) {
            // Checks that the handler receives the pressed button as Sender.
            EXPECT_EQ(Sender, Ok);
            ++OkClicks;
        };
        Cancel = AddButton(QStringLiteral("Cancel"), 100);
        Cancel->SetCancel(true);
        Cancel->OnClick = [this](TObject*) { ++CancelClicks; };
        Info = AddMemo(0);
        Info->SetReadOnly(true);
        Info->SetText(QStringLiteral("Read this."));
        Edit = AddMemo(100);
    }
    // Hides the window before the unique_ptr member deletes the form, which happens after this
    // body has run.
    ~ButtonPress() override { Form->Hide(); }

    TButton* AddButton(const QString& Caption, int Left) {
        // The form becomes both owner and parent; the fixture keeps only raw pointers to these
        // controls.
        auto* button = new TButton(Form.get());
        button->SetParent(Form.get());
        button->SetBounds(Left, 200, 75, 25);
        button->SetCaption(Caption);
        return button;
    }
    TMemo* AddMemo(int Top) {
        auto* memo = new TMemo(Form.get());
        memo->SetParent(Form.get());
        memo->SetBounds(10, Top, 200, 80);
        return memo;
    }
    // Maps the names used in KeyCase::Focused to the fixture's controls; std::map::at throws
    // std::out_of_range for any other name.
    TWinControl* Control(const char* Which) {
        const std::map<std::string, TWinControl*> controls{
            {"Ok", Ok}, {"Cancel", Cancel}, {"Info", Info}, {"Edit", Edit}};
        return controls.at(Which);
    }
    void Press(TWinControl* FocusedControl, Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
        FocusOn(Form.get(), FocusedControl);
        // The key goes to the backend's focus widget, the one FocusOn has just confirmed, so it
        // takes the same route as a key typed by a user.
        QTest::keyClick(BackendProbe::FocusWidget(Form.get()), Key, Modifiers);
    }

    std::unique_ptr<TForm> Form;
    TButton* Ok;
    TButton* Cancel;
    TMemo* Info;
    TMemo* Edit;
    int OkClicks = 0;
    int CancelClicks = 0;
};

// One row of the key table: Name becomes the test name, Focused selects the control through
// Control(), and the two counts are the clicks expected after a single key press.
struct KeyCase {
    const char* Name;
    const char* Focused;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int OkClicks;
    int CancelClicks;
};

class ButtonKeys : public ButtonPress, public ::testing::WithParamInterface<KeyCase> {};

} // namespace

TEST_F(ButtonPress, AMouseClickRunsOnClickOnce) {
    ShowActive(Form.get());
    // QTest clicks the middle of the widget when no position is given.
    QTest::mouseClick(PushButtonOf(Ok), Qt::LeftButton);
    EXPECT_EQ(OkClicks, 1);
    EXPECT_EQ(CancelClicks, 0);
}

TEST_F(ButtonPress, SpaceOnTheFocusedButtonRunsOnClickOnce) {
    ShowActive(Form.get());
    Press(Cancel, Qt::Key_Space);
    EXPECT_EQ(CancelClicks, 1);
    EXPECT_EQ(OkClicks, 0);
}

TEST_F(ButtonPress, TheAcceleratorPressesTheButtonFromAnotherControl) {
    ShowActive(Form.get());
    Press(Info, Qt::Key_G, Qt::AltModifier);
    // The accelerator click may arrive later, so the test waits for it. It then waits another 300
    // ms to show that a second click never follows.
    EXPECT_TRUE(WaitUntil([&] { return OkClicks == 1; }));
    EXPECT_FALSE(WaitUntil([&] { return OkClicks > 1; }, 300));
    EXPECT_EQ(CancelClicks, 0);
}

TEST_F(ButtonPress, ADisabledOrHiddenDefaultButtonIsNotPressed) {
    ShowActive(Form.get());
    Ok->SetEnabled(false);
    // Return in the read-only memo would press the default button, but a disabled one is skipped;
    // after it is enabled again, a hidden one is skipped as well.
    Press(Info, Qt::Key_Return);
    EXPECT_EQ(OkClicks, 0);
    Ok->SetEnabled(true);
    Ok->SetVisible(false);
    Press(Info, Qt::Key_Return);
    EXPECT_EQ(OkClicks, 0);
    Ok->SetVisible(true);
    Press(Info, Qt::Key_Return);
    EXPECT_EQ(OkClicks, 1);
}

TEST_F(ButtonPress, ClearingDefaultAndCancelReleasesTheKeys) {
    ShowActive(Form.get());
    Ok->SetDefault(false);
    Cancel->SetCancel(false);
    Press(Info, Qt::Key_Return);
    Press(Info, Qt::Key_Escape);
    EXPECT_EQ(OkClicks, 0);
    EXPECT_EQ(CancelClicks, 0);
}

TEST_F(ButtonPress, OneButtonCanBeDefaultAndCancel) {
    // The cancel role moves from Cancel to Ok before the form is shown, so both Return and Escape
    // reach Ok: 2 clicks.
    Cancel->SetCancel(false);
    Ok->SetCancel(true);
    ShowActive(Form.get());
    Press(Info, Qt::Key_Return);
    Press(Info, Qt::Key_Escape);
    EXPECT_EQ(OkClicks, 2);
    EXPECT_EQ(CancelClicks, 0);
}

TEST_P(ButtonKeys, PressTheRightButtonOnce) {
    const KeyCase& c = GetParam();
    ShowActive(Form.get());
    Press(Control(c.Focused), c.Key, c.Modifiers);
    EXPECT_EQ(OkClicks, c.OkClicks);
    EXPECT_EQ(CancelClicks, c.CancelClicks);
    if (std::string(c.Focused) == "Edit" && c.Key == Qt::Key_Return) {
        // The editable text took the key as a new line.
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(BackendProbe::Widget(Edit))->blockCount(), 2);
    }
}

// A focused button takes Return itself, so Return on Cancel clicks Cancel. Escape in the editable
// memo still reaches the cancel button, keypad Enter counts as Return, and Shift+Return presses
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonKeys,
    ::testing::Values(
        KeyCase{"EnterInReadOnlyText", "Info", Qt::Key_Return, {}, 1, 0},
        KeyCase{"KeypadEnterInReadOnlyText", "Info", Qt::Key_Enter, Qt::KeypadModifier, 1, 0},
        KeyCase{"EscInReadOnlyText", "Info", Qt::Key_Escape, {}, 0, 1},
        KeyCase{"EnterInEditableTextIsANewLine", "Edit", Qt::Key_Return, {}, 0, 0},
        KeyCase{"EscInEditableText", "Edit", Qt::Key_Escape, {}, 0, 1},
        KeyCase{"EnterOnTheDefaultButton", "Ok", Qt::Key_Return, {}, 1, 0},
        KeyCase{"EnterOnAnotherButtonPressesThatOne", "Cancel", Qt::Key_Return, {}, 0, 1},
        KeyCase{"EscOnTheDefaultButton", "Ok", Qt::Key_Escape, {}, 0, 1},
        KeyCase{"ShiftEnterIsNoEnter", "Info", Qt::Key_Return, Qt::ShiftModifier, 0, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.Name; });

// ---- Tab order -----------------------------------------------------------------------------

namespace {

// Presses Tab Count times from First and names the control that has the focus after each.
std::string TabWalk(TForm* Form, TWinControl* First, int Count) {
    std::map<QWidget*, QString> names;
    // A lambda cannot name itself, so it receives itself as self in order to recurse into the
    // children of each windowed control.
    const auto collect = [&](auto&& self, const TWinControl* Parent) -> void {
        for (int i = 0; i < Parent->ControlCount(); ++i) {
            if (auto* win = qobject_cast<TWinControl*>(Parent->Controls(i))) {
                names[BackendProbe::Widget(win)] = win->Name();
                self(self, win);
            }
        }
    };
    // The map is built before any key is pressed; a focus widget missing from it is shown as "?".
    collect(collect, Form);
    // The walk starts from First and records the focus after each Tab, so First appears in the
    // string only when the cycle wraps back to it.
    FocusOn(Form, First);
    QStringList walk;
    for (int i = 0; i < Count; ++i) {
        QTest::keyClick(BackendProbe::FocusWidget(Form), Qt::Key_Tab);
        QWidget* focused = BackendProbe::FocusWidget(Form);
        walk.append(names.count(focused) != 0 ? names[focused] : QStringLiteral("?"));
    }
    return walk.join(u' ').toStdString();
}

template <class T> T* Add(TForm* Form, TWinControl* Parent, const char* Name, int TabOrder) {
    auto* control = new T(Form);
    control->SetParent(Parent);
    control->SetName(QString::fromLatin1(Name));
    // Each control is placed 30 px below the previous one by using the parent's current control
    // count; a negative TabOrder leaves the control's own default.
    control->SetBounds(0, Parent->ControlCount() * 30, 75, 25);
    if (TabOrder >= 0) {
        control->SetTabOrder(TabOrder);
    }
    return control;
}

} // namespace

TEST(TabOrder, TabVisitsControlsByTabOrderDepthFirst) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 400);
    Add<TButton>(&form, &form, "A", 2);
    auto* b = Add<TButton>(&form, &form, "B", 0);
    Add<TButton>(&form, &form, "C", 3)->SetTabStop(false);
    auto* d = Add<TButton>(&form, &form, "D", 1);
    auto* panel = Add<TCustomPanel>(&form, &form, "P", 4);
    panel->SetBounds(200, 0, 150, 150);
    Add<TButton>(&form, panel, "E", 1);
    Add<TButton>(&form, panel, "F", 0);
    Add<TMemo>(&form, &form, "M", -1);
    ShowActive(&form);

    // C is no tab stop; the panel takes no focus, its children come in its place; M has no
    // TabOrder and comes last.
    EXPECT_EQ(TabWalk(&form, b, 6), "D A F E M B");

    // Changed at run time, the order follows.
    d->SetTabOrder(5);
    // With D set to 5, the walk is expected to reach it after the panel's children and still ahead
    // of M.
    EXPECT_EQ(TabWalk(&form, b, 6), "A F E D M B");
    form.Hide();
}

TEST(TabOrder, ControlsInsertedLaterJoinTheOrder) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 400);
    auto* a = Add<TButton>(&form, &form, "A", 0);
    Add<TButton>(&form, &form, "B", 1);
    ShowActive(&form);
    // Added after the form is shown, Z also asks for 0 but lands after A, which already held it:
    // from A the walk goes Z, B, M and back to A.
    Add<TButton>(&form, &form, "Z", 0); // ties keep the order of insertion
    Add<TMemo>(&form, &form, "M", -1);
    EXPECT_EQ(TabWalk(&form, a, 4), "Z B M A");
    form.Hide();
}

TEST(TabOrder, ALoadedLayoutFollowsItsStoredTabOrder) {
    TTestForm form;
    form.LoadLayout(QStringLiteral(R"(object TestForm1: TTestForm
  Width = 400
  Height = 300
  object First: TButton
    TabOrder = 3
  end
  object Second: TMemo
    Top = 30
    TabOrder = 0
  end
  object Third: TButton
    Top = 130
    TabOrder = 2
  end
  object Fourth: TButton
    Top = 160
    TabOrder = 1
  end
end
)"));
    ShowActive(&form);
    auto* second = qobject_cast<TMemo*>(form.FindComponent(QStringLiteral("Second")));
    ASSERT_NE(second, nullptr);
    // Stored orders are Second 0, Fourth 1, Third 2, First 3. Tab pressed in the memo Second
    // leaves it for Fourth, so it moves the focus instead of entering the text.
    EXPECT_EQ(TabWalk(&form, second, 4), "Fourth Third First Second");
    form.Hide();
}
