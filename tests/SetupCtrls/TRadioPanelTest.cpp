/*
 * Checks TRadioPanel through a fixture in which a main window holds a board image with one
 * highlight circle and, beside it, the panel at (30, 40). Adopt paints the board once, links the
 * panel to the circle and sends the circle a mouse-entry message, and the popup this builds takes
 * the panel as its child. Most tests set up the scene, call Adopt, and then read the panel's
 * parent, anchors, bounds or painted pixels. Parameter tables cover how final anchors follow a
 * popup resize and which properties a stored layout may not set. The layout tests load text
 * through TJumperTestForm and check each published value and handler binding.
 */
#include "TRadioPanel.h"
#include "BackendProbe.h"
#include "JumperTestForm.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TThreeJumper.h"
#include "TestSupport.h"
#include "base/TStrings.h"
#include "controls/TForm.h"
#include "controls/TMemo.h"
#include "graphics/Colors.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Left-top is the anchor set a panel keeps before adoption; all sides lets it stretch with its
// popup. Both start from a TAnchors value, so each | adds one side to a set.
const TAnchors kLeftTop = TAnchors(akLeft) | akTop;
const TAnchors kAllSides = TAnchors(akLeft) | akTop | akRight | akBottom;

// Every pixel of Image has the colour Expected.
bool IsPlain(const QImage& Image, TColor Expected) {
    // rgb() gives both colours with an opaque alpha, so only red, green and blue decide a match.
    const QRgb want = ColorToQColor(Expected).rgb();
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            // The scan ends at the first pixel that differs and does not look at the rest.
            if (Image.pixelColor(x, y).rgb() != want) {
                return false;
            }
        }
    }
    // An image of zero width or height gets here without a single check and counts as plain.
    return true;
}

// A panel that the layout put at (30, 40) of a main window, beside a board image with one
// circle: the circle's first mouse entry builds its popup, which adopts the panel.
class RadioPanelTest : public ::testing::Test {
protected:
    RadioPanelTest() {
        // The real cursor is moved far from the window, so it does not sit over the circle when a
        // test begins.
        QCursor::setPos(kAway);
        MainForm->SetBounds(0, 0, 800, 600);
        // The board is fixed at (300, 200), neither centred nor sized to its picture, so it does
        // not move when the window or popup changes.
        Board = new TBoardImage(MainForm.get());
        Board->SetCenterOnForm(false);
        Board->SetAutoSize(false);
        Board->SetParent(MainForm.get());
        Board->SetBounds(300, 200, 400, 300);
        // The main window owns the circle, but the circle sits inside the board at (10, 10) and is
        // 50 x 50; its title carries an & accelerator.
        Circle = new TBoardHighlight(MainForm.get());
        Circle->SetParent(Board);
        Circle->SetBounds(10, 10, 50, 50);
        Circle->SetTitle(QStringLiteral("&Spot"));
        // The panel starts as a direct child of the main window at 194 x 100, the same size a
        // fresh panel has, so tests that never resize it also check the default.
        Panel = new TRadioPanel(MainForm.get());
        Panel->SetParent(MainForm.get());
        Panel->SetBounds(30, 40, 194, 100);
    }

    // The board's first paint notes its place; then the mouse enters the circle, whose new
    // popup takes the panel in.
    TPopupForm* Adopt() {
        // SetRadioPanel has to come before the mouse entry, because the popup takes the panel in
        // when that entry builds it.
        BackendProbe::Grab(Board);
        Circle->SetRadioPanel(Panel);
        Circle->Perform(CM_MOUSEENTER, 0, 0);
        // Popup stays null if the entry built no popup, so tests that go on to use it check the
        // returned pointer with ASSERT_NE first.
        Popup = Circle->Popup();
        return Popup;
    }

    // Needs Adopt to have set Popup. It resizes the popup's client area one axis at a time, and
    // the adopted panel's anchors then move or stretch it.
    void GrowPopup(int DeltaWidth, int DeltaHeight) {
        Popup->SetClientWidth(Popup->ClientWidth() + DeltaWidth);
        Popup->SetClientHeight(Popup->ClientHeight() + DeltaHeight);
    }

    // Each call paints the panel again, so two grabs taken around a change show whether any pixel
    // moved.
    QImage PaintPanel() { return BackendProbe::Grab(Panel); }

    // A screen point well outside the 800 x 600 main window, and so away from the circle.
    static constexpr QPoint kAway{1270, 1010};
    // Destroying MainForm frees the board, circle and panel it owns; the raw pointers below are
    // not deleted by hand.
    std::unique_ptr<TForm> MainForm = std::make_unique<TForm>(nullptr);
    // Owned by MainForm.
    TBoardImage* Board;
    TBoardHighlight* Circle;
    TRadioPanel* Panel;
    TPopupForm* Popup = nullptr; // owned by Circle
};

} // namespace

// The panel is built here rather than taken from the fixture, so the fixture's SetBounds cannot
// hide the default 194 x 100 size.
TEST_F(RadioPanelTest, ValuesAfterConstruction) {
    TRadioPanel fresh(nullptr);
    EXPECT_FALSE(fresh.Visible());
    EXPECT_EQ(fresh.Width(), 194);
    EXPECT_EQ(fresh.Height(), 100);
    EXPECT_EQ(fresh.BevelOuter(), bvNone);
    EXPECT_EQ(fresh.BevelInner(), bvNone);
    EXPECT_EQ(fresh.Lines()->Count(), 0);
    EXPECT_EQ(fresh.MemoHeight(), 58);
    EXPECT_EQ(fresh.Anchors(), kLeftTop);
    EXPECT_EQ(fresh.FinalAnchors(), kLeftTop);
    EXPECT_EQ(fresh.Color(), clBtnFace);
    EXPECT_FALSE(fresh.RadioEnabled());
    EXPECT_FALSE(fresh.InPopup());
    EXPECT_FALSE(fresh.OnRadioChange);
    EXPECT_FALSE(fresh.OnActivate);
    EXPECT_FALSE(fresh.OnDeactivate);
    EXPECT_TRUE(fresh.Caption().isEmpty());
}

// The second SetName checks that renaming does not leave a caption either. After adoption the grab
// must be all button-face colour, with no text drawn.
TEST_F(RadioPanelTest, NamedPanelShowsNoCaption) {
    Panel->SetName(QStringLiteral("DCInPanel"));
    Panel->SetName(QStringLiteral("USBUpstreamPanel"));
    EXPECT_TRUE(Panel->Caption().isEmpty());
    Adopt();
    EXPECT_TRUE(IsPlain(PaintPanel(), clBtnFace));
}

// SetLines copies the strings. A line added to source later does not reach the panel, and deleting
// from the panel's list leaves source at three lines.
TEST_F(RadioPanelTest, LinesAreCopied) {
    TStrings source;
    source.SetStrings({QStringLiteral("First"), QStringLiteral("Second")});
    Panel->SetLines(&source);
    source.Add(QStringLiteral("Later"));
    EXPECT_EQ(Panel->Lines()->Strings(), QStringList({"First", "Second"}));

    Panel->Lines()->Delete(0);
    EXPECT_EQ(source.Count(), 3);

    // Handing the panel its own list keeps the content instead of clearing it; nullptr empties the
    // list.
    Panel->SetLines(Panel->Lines());
    EXPECT_EQ(Panel->Lines()->Strings(), QStringList({"Second"}));
    Panel->SetLines(nullptr);
    EXPECT_EQ(Panel->Lines()->Count(), 0);
}

// RadioEnabled and OnRadioChange are only stored: the grab matches the one taken before, and
// setting the handler does not call it.
TEST_F(RadioPanelTest, StoredOnlyPropertiesChangeNothingVisible) {
    Panel->Show();
    const QImage before = PaintPanel();
    Panel->SetRadioEnabled(true);
    bool fired = false;
    Panel->OnRadioChange = [&](TObject*) { fired = true; };
    EXPECT_EQ(PaintPanel(), before);
    EXPECT_TRUE(Panel->RadioEnabled());
    EXPECT_FALSE(fired);
}

// ---- Adoption by a popup --------------------------------------------------------------------

TEST_F(RadioPanelTest, FinalAnchorsWaitForAdoption) {
    // Before adoption the final anchors are held apart. Anchors stays left-top, so enlarging the
    // main window leaves the panel at (30, 40, 194, 100).
    Panel->SetFinalAnchors(kAllSides);
    EXPECT_EQ(Panel->Anchors(), kLeftTop);
    MainForm->SetBounds(0, 0, 900, 700);
    EXPECT_EQ(Panel->BoundsRect(), Bounds(30, 40, 194, 100));

    // The test stops here if no popup was built, because Popup is used below.
    ASSERT_NE(Adopt(), nullptr);
    // The popup stands where the layout had the panel: the board has not moved.
    EXPECT_EQ(Popup->BoundsRect().TopLeft(), TPoint(30, 40));
    EXPECT_EQ(Panel->Anchors(), kAllSides);
    // With all four sides anchored the panel grows with the client area: 194 x 100 plus 50 and 30
    // gives 244 x 130, then minus 30 and 20 gives 214 x 110.
    GrowPopup(50, 30);
    EXPECT_EQ(Panel->BoundsRect(), Bounds(0, 0, 244, 130));
    GrowPopup(-30, -20);
    EXPECT_EQ(Panel->BoundsRect(), Bounds(0, 0, 214, 110));
}

// The main window owns the jumper but the panel is its parent, so GetParentForm reaches the popup
// through the parent chain, not through ownership.
TEST_F(RadioPanelTest, AdoptedPanelIsShownInThePopupAndStaysOwnedByTheMainWindow) {
    auto* jumper = new TThreeJumper(MainForm.get());
    jumper->SetParent(Panel);
    ASSERT_NE(Adopt(), nullptr);
    EXPECT_TRUE(Popup->Visible());
    EXPECT_EQ(Panel->Parent(), Popup);
    EXPECT_EQ(Panel->Owner(), MainForm.get());
    EXPECT_EQ(Panel->BoundsRect().TopLeft(), TPoint(0, 0));
    EXPECT_TRUE(Panel->Showing());
    EXPECT_TRUE(Panel->InPopup());
    EXPECT_EQ(jumper->Parent(), Panel);
    EXPECT_EQ(GetParentForm(jumper), Popup);
    // Reparenting took the panel out of the main window's control list, so no entry may be the
    // panel.
    for (int i = 0; i < MainForm->ControlCount(); ++i) {
        EXPECT_NE(MainForm->Controls(i), Panel);
    }
    // The new popup hands the panel the focus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Panel->Focused(); }));
}

// 250 wide, 9 high, a text box of 40: the client area is 250 by 9 + 40 + 51, above the least
// size of the popup, and the text box is 40 high.
TEST_F(RadioPanelTest, AdoptionSizesThePopupForPanelAndTextBox) {
    Panel->SetBounds(30, 40, 250, 9);
    Panel->SetMemoHeight(40);
    ASSERT_NE(Adopt(), nullptr);
    EXPECT_EQ(Popup->ClientWidth(), 250);
    EXPECT_EQ(Popup->ClientHeight(), 100);
    EXPECT_EQ(Popup->StatusMemo()->Height(), 40);
}

// Final anchors set after adoption change Anchors at once. Right-bottom anchoring keeps the size
// at 194 x 100 and moves the panel by the growth to (50, 30).
TEST_F(RadioPanelTest, FinalAnchorsAfterAdoptionApplyAtOnce) {
    Adopt();
    Panel->SetFinalAnchors(TAnchors(akRight) | akBottom);
    EXPECT_EQ(Panel->Anchors(), TAnchors(akRight) | akBottom);
    GrowPopup(50, 30);
    EXPECT_EQ(Panel->BoundsRect(), Bounds(50, 30, 194, 100));
}

namespace {

// One row of the resize table: the final anchors set before adoption, the panel's expected bounds,
// and a name that becomes the test's suffix.
struct FollowCase {
    const char* Name;
    TAnchors FinalAnchors;
    TRect Expected; // after the popup grew by 50 x 30
};

class RadioPanelFollows : public RadioPanelTest,
                          public ::testing::WithParamInterface<FollowCase> {};

} // namespace

// The final anchors are set before Adopt, so each row also checks that adoption hands them on to
// Anchors.
TEST_P(RadioPanelFollows, PopupResizeMovesThePanelByItsFinalAnchors) {
    const FollowCase& c = GetParam();
    Panel->SetFinalAnchors(c.FinalAnchors);
    Adopt();
    GrowPopup(50, 30);
    EXPECT_EQ(Panel->BoundsRect(), c.Expected);
}

// Each row starts with the panel at (0, 0, 194, 100) in its popup. A right or bottom anchor adds
// the 50 or 30 to the width or height when the opposite side is also anchored, and to the left or
// top when it is not. WidensOnly therefore gives 244 x 100.
INSTANTIATE_TEST_SUITE_P(
    Table, RadioPanelFollows,
    ::testing::Values(
        FollowCase{"DefaultKeepsSizeAndPlace", kLeftTop, Bounds(0, 0, 194, 100)},
        FollowCase{"AllSidesGrow", kAllSides, Bounds(0, 0, 244, 130)},
        FollowCase{"RightBottomMoves", TAnchors(akRight) | akBottom, Bounds(50, 30, 194, 100)},
        FollowCase{"WidensOnly", TAnchors(akLeft) | akTop | akRight, Bounds(0, 0, 244, 100)}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.Name; });

// ---- Stored layout ------------------------------------------------------------------------

namespace {

// A layout that sets the panel's published properties and names handlers of TJumperTestForm;
// loading it binds the handler names to the form's methods.
const char* const kPanelLayout = R"(object PanelForm: TJumperTestForm
  Width = 400
  Height = 300
  object Panel1: TRadioPanel
    Left = 270
    Top = 14
    Width = 176
    Height = 9
    RadioEnabled = True
    Lines.Strings = (
      'Connects the board to the computer.'
      'Second line')
    MemoHeight = 40
    FinalAnchors = [akLeft, akTop, akRight, akBottom]
    OnRadioChange = PanelRadioChange
    OnActivate = PanelActivate
    OnDeactivate = PanelDeactivate
    BevelInner = bvLowered
    BevelWidth = 2
    BorderWidth = 1
    BorderStyle = bsSingle
    Color = clWhite
    Enabled = False
    ShowHint = True
    TabOrder = 3
    TabStop = True
    OnClick = JumperClick
    OnDblClick = JumperClick
  end
end
)";

} // namespace

// Visible stays false and Anchors stays left-top, although the layout set FinalAnchors to all
// sides, because final anchors wait for adoption.
TEST(RadioPanelLayout, ReadsEveryPublishedProperty) {
    TJumperTestForm form;
    form.LoadLayout(QString::fromUtf8(kPanelLayout));
    TRadioPanel* panel = form.Panel1;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BoundsRect(), Bounds(270, 14, 176, 9));
    EXPECT_FALSE(panel->Visible());
    EXPECT_TRUE(panel->Caption().isEmpty());
    EXPECT_TRUE(panel->RadioEnabled());
    EXPECT_EQ(panel->Lines()->Strings(),
              QStringList({"Connects the board to the computer.", "Second line"}));
    EXPECT_EQ(panel->MemoHeight(), 40);
    EXPECT_EQ(panel->FinalAnchors(), kAllSides);
    EXPECT_EQ(panel->Anchors(), kLeftTop);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_EQ(panel->BevelInner(), bvLowered);
    EXPECT_EQ(panel->BevelWidth(), 2);
    EXPECT_EQ(panel->BorderWidth(), 1);
    EXPECT_EQ(panel->BorderStyle(), bsSingle);
    EXPECT_EQ(panel->Color(), clWhite);
    EXPECT_FALSE(panel->Enabled());
    EXPECT_TRUE(panel->ShowHint());
    EXPECT_EQ(panel->TabOrder(), 3);
    EXPECT_TRUE(panel->TabStop());

    // Each bound handler adds its method name and the sender's name to form.Calls, so the list
    // checks both the binding and the sender passed on.
    panel->OnActivate(&form);
    panel->OnDeactivate(&form);
    panel->OnRadioChange(panel);
    panel->OnClick(panel);
    panel->OnDblClick(panel);
    EXPECT_THAT(form.Calls,
                ElementsAre("PanelActivate:PanelForm", "PanelDeactivate:PanelForm",
                            "PanelRadioChange:Panel1", "JumperClick:Panel1", "JumperClick:Panel1"));
}

namespace {

// One property a layout may not set on the panel, with the layout line that tries to set it.
struct UnpublishedCase {
    const char* Name;
    const char* Line;
};

class RadioPanelUnpublished : public ::testing::TestWithParam<UnpublishedCase> {};

} // namespace

// FinalAnchors stands in for Anchors; the panel has no text of its own.
TEST_P(RadioPanelUnpublished, LayoutCannotSetIt) {
    // The line goes in through %1, so each row's layout differs only in the property under test.
    const UnpublishedCase& c = GetParam();
    const QString layout = QStringLiteral("object PanelForm: TJumperTestForm\n"
                                          "  object Panel1: TRadioPanel\n"
                                          "    %1\n"
                                          "  end\n"
                                          "end\n")
                               .arg(QLatin1String(c.Line));
    TJumperTestForm form;
    // The load must fail, and the error text must carry the reader's no-such-property message.
    EXPECT_THAT(ErrorOf([&] { form.LoadLayout(layout); }), HasSubstr("has no property"));
}

// Font is tried through one of its sub-properties, and that must be refused as well.
INSTANTIATE_TEST_SUITE_P(
    Table, RadioPanelUnpublished,
    ::testing::Values(UnpublishedCase{"Anchors", "Anchors = [akLeft, akTop, akRight]"},
                      UnpublishedCase{"Caption", "Caption = 'DC power'"},
                      UnpublishedCase{"Font", "Font.Height = -11"}),
    [](const ::testing::TestParamInfo<UnpublishedCase>& info) { return info.param.Name; });
