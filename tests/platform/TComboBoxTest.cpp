/*
 * Tests the combo box control against the Qt combo box it drives, which BackendProbe exposes. Most
 * tests build TComboTestForm from kLayout in the ComboTest fixture. There, OnChange is bound by
 * name to DCInComboChange, which appends the index and text the box reports during the handler to
 * Changes. The tests set properties from code, press keys or click rows of the popup list, and
 * then compare the control's properties, the widget's state and Changes. Changes made from code
 * are expected to leave Changes empty, while each choice made through the widget is expected to
 * add exactly one entry. Tests that send input call ShowAndFocus first.
 */
#include "controls/TComboBox.h"
#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "system/Exception.h"
#include "system/TApplication.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using ::testing::HasSubstr;

// A form whose change handler records what the box showed while the handler ran.
class TComboTestForm : public TForm {
    Q_OBJECT

public:
    // The owner defaults to null, so a test can own the form either through unique_ptr or as a
    // stack object.
    explicit TComboTestForm(TComponent* AOwner = nullptr) : TForm(AOwner) {}

    // Holds one record per OnChange call. The defaulted equality lets whole vectors be compared in
    // EXPECT_EQ, and PrintTo below makes a mismatch readable.
    struct Seen {
        int Index;
        QString Text;
        bool operator==(const Seen&) const = default;
    };
    // Tests expect this to stay empty after changes made from code, and to gain exactly one entry
    // per user choice.
    std::vector<Seen> Changes;
    // Runs after the record is taken, for example to throw from inside the handler. When it is
    // null, the handler does nothing more.
    std::function<void()> Also;

    // Q_INVOKABLE, so the layout loader can find this method by the name written in "OnChange =
    // DCInComboChange".
    Q_INVOKABLE void DCInComboChange(TObject* Sender) {
        const auto* box = qobject_cast<TComboBox*>(Sender);
        // ASSERT_NE in a void function returns from the handler on failure, so a wrong sender
        // records nothing.
        ASSERT_NE(box, nullptr);
        // Both values are read from the box while the handler runs, so the entry shows whether
        // index and text were already updated when the event was raised.
        Changes.push_back({box->ItemIndex(), box->Text()});
        // This runs after push_back, so a throwing Also still leaves its record. The exception
        // test relies on that when it expects {0, "Bus Powered"} first.
        if (Also) {
            Also();
        }
    }
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print Seen values in
// failure messages as {index, "text"}.
inline void PrintTo(const TComboTestForm::Seen& S, std::ostream* Out) {
    *Out << "{" << S.Index << ", \"" << S.Text.toStdString() << "\"}";
}

namespace {

// Holds the same three strings, in the same order, as the Items.Strings list in kLayout. ComboKeys
// looks up the expected change text by index here.
const QStringList kPowerItems = {"Bus Powered", "Power Screw Terminal", "Power Jack"};

// The selection box of the DC power panel, as its page stores it.
const char* const kLayout = R"(object ComboForm: TComboTestForm
  BorderStyle = bsNone
  Width = 176
  Height = 176
  object DCInCombo: TComboBox
    Left = 8
    Top = 152
    Width = 160
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    TabOrder = 0
    OnChange = DCInComboChange
    Items.Strings = (
      'Bus Powered'
      'Power Screw Terminal'
      'Power Jack')
  end
end
)";

// Each test gets a fresh form loaded from kLayout. Box is found by component name and is null if
// the layout made no such component, which LoadsTheDCPowerBoxFromALayout asserts first.
class ComboTest : public ::testing::Test {
protected:
    ComboTest() : Form(std::make_unique<TComboTestForm>()) {
        Form->LoadLayout(QString::fromUtf8(kLayout));
        Box = qobject_cast<TComboBox*>(Form->FindComponent(QStringLiteral("DCInCombo")));
    }

    // Focus given before the window is active may be lost; wait for the activation first.
    void ShowAndFocus() {
        Form->Show();
        // qWaitForWindowActive returns false after its timeout. The assertion then ends the helper
        // before focus is set.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Widget()->window()));
        Box->SetFocus();
        // Focus is polled because the change may only take effect once events have been processed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Box->Focused(); }));
    }

    // Returns the Qt widget behind Box. Tests use it to check that properties reach the widget and
    // to send it keys and clicks.
    QComboBox* Widget() const { return BackendProbe::ComboBox(Box); }

    std::unique_ptr<TComboTestForm> Form;
    TComboBox* Box = nullptr; // owned by Form
};

// Puts the application's exception report back however the test ends.
struct ReportedExceptions {
    QStringList Messages;
    // Previous is initialised before the constructor body installs the recording handler, so the
    // destructor restores exactly the handler that was in place.
    TExceptionEvent Previous = Application->OnException;
    ReportedExceptions() {
        // The lambda captures this. It is only installed while the object lives, because the
        // destructor puts Previous back.
        Application->OnException = [this](TObject*, const std::exception& e) {
            Messages.append(QString::fromUtf8(e.what()));
        };
    }
    ~ReportedExceptions() { Application->OnException = Previous; }
};

} // namespace

// Checks a box with no owner and no parent against its defaults. csDropDown shows up on the widget
// as an editable box, and DropDownCount 8 as maxVisibleItems.
TEST(TComboBox, Defaults) {
    TComboBox box(nullptr);
    EXPECT_EQ(box.Style(), csDropDown);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Items()->Count(), 0);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.ItemHeight(), 13);
    EXPECT_EQ(box.DropDownCount(), 8);
    EXPECT_EQ(box.Width(), 145);
    EXPECT_EQ(box.Height(), 21);
    EXPECT_TRUE(box.TabStop());
    EXPECT_EQ(box.Color(), clWindow);
    EXPECT_FALSE(box.ParentColor());
    EXPECT_TRUE(box.ParentFont());
    EXPECT_EQ(box.Anchors(), TAnchors(akLeft) | akTop);
    EXPECT_FALSE(box.OnChange);
    QComboBox* widget = BackendProbe::ComboBox(&box);
    EXPECT_TRUE(widget->isEditable());
    EXPECT_EQ(widget->count(), 0);
    EXPECT_EQ(widget->maxVisibleItems(), 8);
}

// The layout stores no ItemIndex, so after loading nothing is selected on either the control or
// the widget. Loading must not raise OnChange.
TEST_F(ComboTest, LoadsTheDCPowerBoxFromALayout) {
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->Style(), csDropDownList);
    EXPECT_EQ(Box->Items()->Strings(), kPowerItems);
    EXPECT_EQ(Box->ItemHeight(), 13);
    EXPECT_EQ(Box->TabOrder(), 0);
    // Bounds takes left, top, width and height, matching the Left, Top, Width and Height lines of
    // kLayout.
    EXPECT_EQ(Box->BoundsRect(), Bounds(8, 152, 160, 21));
    EXPECT_EQ(Box->ItemIndex(), -1);
    EXPECT_EQ(Box->Text(), "");
    ASSERT_TRUE(Box->OnChange);
    QComboBox* widget = Widget();
    // csDropDownList turns editing off on the widget.
    EXPECT_FALSE(widget->isEditable());
    EXPECT_EQ(widget->geometry(), QRect(8, 152, 160, 21));
    ASSERT_EQ(widget->count(), 3);
    EXPECT_EQ(widget->itemText(2), "Power Jack");
    EXPECT_EQ(widget->currentIndex(), -1);
    EXPECT_TRUE(Form->Changes.empty());
}

// The classic stored order puts ItemIndex and Text before the items.
TEST(TComboBox, StoredIndexAndTextWaitForTheItems) {
    // Three boxes are loaded. The first is a list box with a stored index and text. The second is
    // an editable box whose text matches no item. The third is a list box given only text, in a
    // different case from its item.
    TComboTestForm form;
    form.LoadLayout(QStringLiteral("object ComboForm: TComboTestForm\n"
                                   "  object ListBox: TComboBox\n"
                                   "    Style = csDropDownList\n"
                                   "    ItemIndex = 1\n"
                                   "    Text = 'Power Screw Terminal'\n"
                                   "    OnChange = DCInComboChange\n"
                                   "    Items.Strings = ('Bus Powered' 'Power Screw Terminal')\n"
                                   "  end\n"
                                   "  object EditBox: TComboBox\n"
                                   "    Text = 'Typed'\n"
                                   "    Items.Strings = ('one' 'two')\n"
                                   "  end\n"
                                   "  object ByText: TComboBox\n"
                                   "    Style = csDropDownList\n"
                                   "    Text = 'TWO'\n"
                                   "    Items.Strings = ('one' 'two')\n"
                                   "  end\n"
                                   "end\n"));
    auto* list = qobject_cast<TComboBox*>(form.FindComponent(QStringLiteral("ListBox")));
    auto* edit = qobject_cast<TComboBox*>(form.FindComponent(QStringLiteral("EditBox")));
    auto* byText = qobject_cast<TComboBox*>(form.FindComponent(QStringLiteral("ByText")));
    ASSERT_TRUE(list && edit && byText);
    // ItemIndex = 1 is stored before Items.Strings, yet it holds after loading. The index must
    // therefore be applied once the items exist.
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(list->Text(), "Power Screw Terminal");
    EXPECT_EQ(BackendProbe::ComboBox(list)->currentIndex(), 1);
    // Text typed into an editable box is kept as text, with no item selected.
    EXPECT_EQ(edit->ItemIndex(), -1);
    EXPECT_EQ(edit->Text(), "Typed");
    // 'TWO' selects item 1, 'two'. A list box matches stored text to its items without regard to
    // case.
    EXPECT_EQ(byText->ItemIndex(), 1);
    // Applying stored values while loading raises no OnChange, even though ListBox has a handler
    // bound.
    EXPECT_TRUE(form.Changes.empty());
}

// Setting ItemIndex from code updates Text and the widget's current item, but never calls
// OnChange.
TEST_F(ComboTest, ItemIndexFromCodeRaisesNoChangeAndTextFollows) {
    Box->SetItemIndex(1);
    EXPECT_EQ(Box->ItemIndex(), 1);
    EXPECT_EQ(Box->Text(), "Power Screw Terminal");
    EXPECT_EQ(Widget()->currentText(), "Power Screw Terminal");
    Box->SetItemIndex(3); // past the end: nothing selected
    EXPECT_EQ(Box->ItemIndex(), -1);
    EXPECT_EQ(Box->Text(), "");
    EXPECT_EQ(Widget()->currentIndex(), -1);
    // The box starts from item 2 here, so clearing it with a negative index is visible.
    Box->SetItemIndex(2);
    Box->SetItemIndex(-5);
    EXPECT_EQ(Box->ItemIndex(), -1);
    EXPECT_TRUE(Form->Changes.empty());
}

namespace {
// Each row of the key table gives the index selected before the key, the Qt key or a letter to
// type, and the index expected afterwards.
struct KeyCase {
    const char* Name;
    int Start;
    int Key;
    char Letter; // typed instead of Key when set
    int Expected;
};
} // namespace

// Combines the ComboTest fixture with the KeyCase parameter, so each row runs on a fresh form.
class ComboKeys : public ComboTest, public ::testing::WithParamInterface<KeyCase> {};

// If the key leaves the index where it was, no change may be raised. Otherwise exactly one change
// is expected, and its recorded index and text must already be the new ones.
TEST_P(ComboKeys, AChoiceByKeyRaisesOneChangeWithTheNewIndex) {
    const KeyCase& c = GetParam();
    ShowAndFocus();
    // The starting selection is set from code, so it adds nothing to Changes itself.
    Box->SetItemIndex(c.Start);
    if (c.Letter != 0) {
        QTest::keyClick(Widget(), c.Letter);
    } else {
        QTest::keyClick(Widget(), static_cast<Qt::Key>(c.Key));
    }
    EXPECT_EQ(Box->ItemIndex(), c.Expected);
    if (c.Expected == c.Start) {
        EXPECT_TRUE(Form->Changes.empty());
    } else {
        EXPECT_EQ(Form->Changes,
                  (std::vector<TComboTestForm::Seen>{{c.Expected, kPowerItems.at(c.Expected)}}));
    }
}

// Each row's Name becomes its test name. A letter selects an item whose text starts with it. From
// index 2, 'b' finds 'Bus Powered' at 0. From index 0, 'p' finds the next 'p' item, 'Power Screw
// Terminal' at 1. Down on the last item, and Up or Home on the first, keep the index, so those
// rows expect no change.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboKeys,
    ::testing::Values(KeyCase{"DownFromNothingSelectsTheFirst", -1, Qt::Key_Down, 0, 0},
                      KeyCase{"DownSelectsTheNext", 0, Qt::Key_Down, 0, 1},
                      KeyCase{"DownOnTheLastChangesNothing", 2, Qt::Key_Down, 0, 2},
                      KeyCase{"UpSelectsThePrevious", 2, Qt::Key_Up, 0, 1},
                      KeyCase{"UpOnTheFirstChangesNothing", 0, Qt::Key_Up, 0, 0},
                      KeyCase{"HomeSelectsTheFirst", 2, Qt::Key_Home, 0, 0},
                      KeyCase{"HomeOnTheFirstChangesNothing", 0, Qt::Key_Home, 0, 0},
                      KeyCase{"EndSelectsTheLast", 0, Qt::Key_End, 0, 2},
                      KeyCase{"FirstLetterSelectsItsItem", 2, 0, 'b', 0},
                      KeyCase{"LetterOfTheNextItem", 0, 0, 'p', 1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.Name; });

// Clicking a row of the open popup selects it, raises one change with the new index and text, and
// closes the popup.
TEST_F(ComboTest, AChoiceInThePopupListRaisesOneChange) {
    ShowAndFocus();
    Box->SetItemIndex(0);
    QComboBox* widget = Widget();
    widget->showPopup();
    QAbstractItemView* list = widget->view();
    // The popup opens asynchronously, so its visibility is polled before any rows are measured.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    // Each row of the list is ItemHeight high.
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const QRect third = list->visualRect(list->model()->index(2, 0));
    EXPECT_EQ(first.height(), 13);
    // With rows 13 pixels high, row 2 starts 2 * 13 = 26 pixels below row 0.
    EXPECT_EQ(third.top() - first.top(), 2 * 13);

    // The click lands at the centre of row 2's rectangle, in viewport coordinates, which picks
    // 'Power Jack'.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    // The change may only arrive after the click's events are processed, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->Changes.empty(); }));
    EXPECT_EQ(Form->Changes, (std::vector<TComboTestForm::Seen>{{2, "Power Jack"}}));
    EXPECT_EQ(Box->ItemIndex(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
}

TEST_F(ComboTest, ItemHeightSizesTheRowsAndTheClosedBox) {
    Box->SetItemHeight(20);
    EXPECT_EQ(Box->Height(), 28); // the classic frame: 8 pixels around the row
    EXPECT_EQ(Widget()->height(), 28);
    // Asking for another height keeps the closed box's.
    Box->SetBounds(8, 100, 120, 60);
    // The requested height of 60 is replaced by the closed height, 28, while left, top and width
    // are taken as given.
    EXPECT_EQ(Box->BoundsRect(), Bounds(8, 100, 120, 28));
    // ErrorOf returns the message of the exception thrown by the call. A height of 0 is refused,
    // and the previous 20 stays.
    EXPECT_THAT(ErrorOf([&] { Box->SetItemHeight(0); }), HasSubstr("at least 1, not 0"));
    EXPECT_EQ(Box->ItemHeight(), 20);

    ShowAndFocus();
    Widget()->showPopup();
    QAbstractItemView* list = Widget()->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    // Row 1 in the opened popup is also 20 pixels high, so ItemHeight reaches the list as well as
    // the closed box.
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), 20);
    Widget()->hidePopup();
}

// Each row gives the index selected before SetItems, the new list, and the index expected
// afterwards.
struct ItemsCase {
    const char* Name;
    int Start;
    QStringList Items;
    int Expected;
};

class ComboItems : public ComboTest, public ::testing::WithParamInterface<ItemsCase> {};

// The selection keeps its index while that is in the new list, else goes to the last item.
TEST_P(ComboItems, NewItemsKeepOrClampTheSelectionWithoutChange) {
    const ItemsCase& c = GetParam();
    Box->SetItemIndex(c.Start);
    // The new strings come from a separate TStrings passed by pointer.
    TStrings items;
    items.SetStrings(c.Items);
    Box->SetItems(&items);
    EXPECT_EQ(Box->ItemIndex(), c.Expected);
    // When Expected is -1, Text must be empty. at() is only reached for a valid index.
    EXPECT_EQ(Box->Text(), c.Expected >= 0 ? c.Items.at(c.Expected) : QString());
    EXPECT_EQ(Widget()->count(), c.Items.size());
    EXPECT_EQ(Widget()->currentIndex(), c.Expected);
    EXPECT_TRUE(Form->Changes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComboItems,
    ::testing::Values(ItemsCase{"IndexStillInTheList", 1, {"a", "b", "c", "d"}, 1},
                      ItemsCase{"ShorterListTakesTheLast", 2, {"a", "b"}, 1},
                      ItemsCase{"EmptyListSelectsNothing", 1, {}, -1},
                      ItemsCase{"NothingSelectedStaysSo", -1, {"a"}, -1}),
    [](const ::testing::TestParamInfo<ItemsCase>& info) { return info.param.Name; });

// SetItems copies its source: adding "z" to source afterwards leaves the box at 2 items. Edits
// made through Box->Items() reach the widget at once, both an Add at the end and a Delete at the
// front.
TEST_F(ComboTest, ItemsAreCopiedAndTheirChangesShowAtOnce) {
    TStrings source;
    source.SetStrings({"x", "y"});
    Box->SetItems(&source);
    source.Add(QStringLiteral("z"));
    EXPECT_EQ(Box->Items()->Count(), 2);
    Box->Items()->Add(QStringLiteral("w"));
    ASSERT_EQ(Widget()->count(), 3);
    EXPECT_EQ(Widget()->itemText(2), "w");
    Box->Items()->Delete(0);
    EXPECT_EQ(Widget()->itemText(0), "y");
}

// The handler throws after recording. The application's OnException receives the message once, the
// selection made by the key stays, and the next key is handled normally.
TEST_F(ComboTest, AnExceptionFromOnChangeIsReportedAndTheBoxGoesOn) {
    ShowAndFocus();
    // Declared after ShowAndFocus, so only exceptions from here on are collected. The previous
    // handler is restored however the test ends.
    ReportedExceptions reported;
    Form->Also = [] { throw EInvalidOperation(QStringLiteral("handler failed")); };
    QTest::keyClick(Widget(), Qt::Key_Down);
    EXPECT_EQ(reported.Messages, QStringList({"handler failed"}));
    EXPECT_EQ(Box->ItemIndex(), 0);

    Form->Also = nullptr;
    QTest::keyClick(Widget(), Qt::Key_Down);
    EXPECT_EQ(Box->ItemIndex(), 1);
    EXPECT_EQ(Form->Changes,
              (std::vector<TComboTestForm::Seen>{{0, "Bus Powered"}, {1, "Power Screw Terminal"}}));
    // There is still just one message, because the second key ran the handler without Also.
    EXPECT_EQ(reported.Messages.size(), 1);
}

// Both owner-drawn styles throw, and the style stays at its default, csDropDown.
TEST(TComboBox, OwnerDrawnStylesAreRefused) {
    TComboBox box(nullptr);
    EXPECT_THAT(ErrorOf([&] { box.SetStyle(csOwnerDrawFixed); }),
                HasSubstr("style csOwnerDrawFixed is not supported"));
    EXPECT_THAT(ErrorOf([&] { box.SetStyle(csOwnerDrawVariable); }),
                HasSubstr("csOwnerDrawVariable"));
    EXPECT_EQ(box.Style(), csDropDown);
}

// In csDropDown, SetText selects the item whose text matches without regard to case ('power JACK'
// gives 2). Text that matches no item clears the index and is kept. Neither call raises OnChange.
// Typing into the line edit does raise one change, with no item selected and the edited text.
TEST_F(ComboTest, AnEditableBoxTakesTextAndReportsEditing) {
    Box->SetStyle(csDropDown);
    QComboBox* widget = Widget();
    ASSERT_TRUE(widget->isEditable());
    Box->SetText(QStringLiteral("power JACK"));
    EXPECT_EQ(Box->ItemIndex(), 2);
    Box->SetText(QStringLiteral("12 V"));
    EXPECT_EQ(Box->ItemIndex(), -1);
    EXPECT_EQ(Box->Text(), "12 V");
    EXPECT_TRUE(Form->Changes.empty());

    ShowAndFocus();
    // The key goes to the line edit, where the cursor is after "12 V", so the text becomes "12
    // Va".
    QTest::keyClick(widget->lineEdit(), Qt::Key_A);
    EXPECT_EQ(Form->Changes, (std::vector<TComboTestForm::Seen>{{-1, "12 Va"}}));
    // Return does not add the typed text to the list.
    QTest::keyClick(widget->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(widget->count(), 3);
    EXPECT_EQ(Box->Items()->Count(), 3);
}

// Each property is checked on the widget. Color becomes the palette's Base and the font colour its
// Text. Bold goes into the widget font, Enabled false disables the widget, and TabStop false
// leaves click-only focus.
TEST_F(ComboTest, ColourFontEnabledAndTabStopReachTheWidget) {
    Box->SetColor(clYellow);
    Box->Font()->SetColor(clRed);
    Box->Font()->SetStyle(TFontStyles(Vcl::fsBold));
    Box->SetEnabled(false);
    Box->SetTabStop(false);
    QComboBox* widget = Widget();
    EXPECT_EQ(widget->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(widget->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(widget->font().bold());
    EXPECT_FALSE(widget->isEnabled());
    EXPECT_EQ(widget->focusPolicy(), Qt::ClickFocus);
}

// Anchored on all four sides, the box gains the 50 pixels the panel grows in width (100 becomes
// 150). Its height stays at the closed height of 21 rather than growing by 40 with the panel.
TEST(TComboBox, AnchorsStretchTheWidthWhileTheHeightStaysClosed) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    auto* panel = new TCustomPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 200, 100);
    auto* box = new TComboBox(&form);
    box->SetParent(panel);
    box->SetBounds(10, 60, 100, 21);
    box->SetAnchors(TAnchors(akLeft) | akRight | akTop | akBottom);
    panel->SetBounds(0, 0, 250, 140);
    EXPECT_EQ(box->BoundsRect(), Bounds(10, 60, 150, 21));
    EXPECT_EQ(BackendProbe::Widget(box)->geometry(), QRect(10, 60, 150, 21));
}

#include "TComboBoxTest.moc"
