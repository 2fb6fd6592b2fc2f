#include "TPopupForm.h"
#include "BackendProbe.h"
#include "MarkingTranslator.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "controls/TStatusPanel.h"
#include "controls/TStatusPanels.h"
#include "system/TScreen.h"

#include <QAccessible>
#include <QCursor>
#include <QScopeGuard>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

const TAnchors kAllSides = TAnchors(akLeft) | akTop | akRight | akBottom;

// A form holding a board image (placed by the layout at 150, 98) with one circle on it, and a
// content panel that the layout put at (-120, 304), 242 by 9 pixels.
class PopupFormTest : public ::testing::Test {
protected:
    PopupFormTest() {
        QCursor::setPos(kAway);
        Form->SetBounds(0, 0, 900, 700);
        Board = new TBoardImage(Form.get());
        Board->SetCenterOnForm(false);
        Board->SetAutoSize(false);
        Board->SetParent(Form.get());
        Board->SetBounds(150, 98, 400, 300);
        Circle = new TBoardHighlight(Form.get());
        Circle->SetName(QStringLiteral("Circle"));
        Circle->SetParent(Board);
        Circle->SetBounds(10, 10, 50, 50);
        Circle->SetTitle(QStringLiteral("&Upstream Connector"));
        Circle->SetHighlightType(htOptions);
        Panel = new TRadioPanel(Form.get());
        Panel->SetName(QStringLiteral("Panel"));
        Panel->SetParent(Form.get());
        Panel->SetBounds(-120, 304, 242, 9);
        Panel->Lines()->Add(QStringLiteral("The \"upstream\" USB port."));
        Panel->Lines()->Add(QStringLiteral("Second line."));
    }
    ~PopupFormTest() override { Screen->SetSizeForTesting(std::nullopt); }

    // The board's first paint records where the layout put it.
    void PaintBoard() { BackendProbe::Grab(Board); }

    TPopupForm* Enter(TBoardHighlight* H) {
        H->Perform(CM_MOUSEENTER, 0, 0);
        return H->Popup();
    }

    static constexpr QPoint kAway{1270, 1010};
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    // Owned by Form.
    TBoardImage* Board;
    TBoardHighlight* Circle;
    TRadioPanel* Panel;
};

// The frame of a sizeable tool window in this platform: 4 pixels around, a 16 pixel caption.
void ExpectToolWindowFrame() {
    const TForm::TFrameMetrics m = TForm::FrameMetrics(bsSizeToolWin);
    ASSERT_EQ(m.Border, 4);
    ASSERT_EQ(m.Caption, 16);
}

} // namespace

TEST_F(PopupFormTest, PanelSizesTheClientAreaAndTheContentSitsBelowIt) {
    Panel->SetFinalAnchors(kAllSides);
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Owner(), Circle);
    EXPECT_EQ(popup->Highlight(), Circle);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup->ClientWidth(), 242);
    EXPECT_EQ(popup->ClientHeight(), 118); // 9 + 58 + 51
    EXPECT_EQ(popup->Caption(), "Upstream Connector");
    EXPECT_EQ(popup->Tag(), 0);
    EXPECT_EQ(popup->BorderStyle(), bsSizeToolWin);
    EXPECT_EQ(popup->FormStyle(), fsStayOnTop);
    EXPECT_EQ(popup->Position(), poDesigned);
    EXPECT_EQ(popup->Constraints()->MinWidth(), popup->Width());
    EXPECT_EQ(popup->Constraints()->MinHeight(), popup->Height());
    EXPECT_FALSE(popup->CloseOnLeave());

    // The panel moves in at the top; it stays the main window's.
    EXPECT_EQ(Panel->Parent(), popup);
    EXPECT_EQ(Panel->Owner(), Form.get());
    EXPECT_EQ(Panel->BoundsRect(), Bounds(0, 0, 242, 9));
    EXPECT_TRUE(Panel->Visible());
    EXPECT_TRUE(Panel->InPopup());
    EXPECT_EQ(Panel->Anchors(), kAllSides);

    struct Part {
        const char* Name;
        TRect Bounds;
        TAnchors Anchors;
        const char* Caption;
    };
    const Part parts[] = {
        {"PopupStatus", Bounds(0, 99, 242, 19), TAnchors(akLeft) | akRight | akBottom, ""},
        {"PreviousButton", Bounds(6, 74, 58, 25), TAnchors(akLeft) | akBottom, "Previous"},
        {"NextButton", Bounds(92, 74, 58, 25), TAnchors(akBottom), "Next"},
        {"DoneButton", Bounds(178, 74, 58, 25), TAnchors(akRight) | akBottom, "Done"},
        {"StatusMemo", Bounds(6, 10, 230, 58), kAllSides, nullptr},
    };
    ASSERT_EQ(popup->ComponentCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(parts[i].Name);
        auto* control = qobject_cast<TControl*>(popup->Components(i));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Name(), parts[i].Name);
        EXPECT_EQ(control->Parent(), popup);
        EXPECT_EQ(control->BoundsRect(), parts[i].Bounds);
        EXPECT_EQ(control->Anchors(), parts[i].Anchors);
        if (parts[i].Caption != nullptr && qobject_cast<TButton*>(control) != nullptr) {
            EXPECT_EQ(control->Caption(), parts[i].Caption);
        }
    }
    EXPECT_EQ(popup->PopupStatus, popup->Components(0));
    EXPECT_EQ(popup->PopupStatus->Align(), alNone);
    ASSERT_EQ(popup->PopupStatus->Panels()->Count(), 1);
    EXPECT_EQ(popup->PopupStatus->Panels()->Items(0)->Bevel(), pbNone);
    EXPECT_TRUE(popup->PopupStatus->Panels()->Items(0)->Text().isEmpty());

    const TMemo* memo = popup->StatusMemo();
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->ScrollBars(), ssVertical);
    EXPECT_EQ(memo->Lines()->Strings(),
              QStringList({"The \"upstream\" USB port.", "Second line."}));
}

TEST_F(PopupFormTest, WithoutPanelThePopupHasItsOwnSizeBelowTheBoard) {
    ExpectToolWindowFrame();
    TPopupForm* popup = Enter(Circle); // no panel linked
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BoundsRect(), Bounds(150, 98 + 300 + 38, 194, 141));
    // Client 186 by 117 inside the tool window's frame.
    EXPECT_EQ(popup->StatusMemo()->BoundsRect(), Bounds(6, 9, 174, 58));
    EXPECT_EQ(popup->NextButton()->BoundsRect(), Bounds(64, 73, 58, 25));
    EXPECT_EQ(popup->DoneButton()->BoundsRect(), Bounds(122, 73, 58, 25));
    EXPECT_EQ(popup->PopupStatus->BoundsRect(), Bounds(0, 98, 186, 19));
    EXPECT_EQ(popup->StatusMemo()->Lines()->Count(), 0);
    EXPECT_EQ(popup->Constraints()->MinWidth(), 194);
    EXPECT_EQ(popup->Constraints()->MinHeight(), 141);
    EXPECT_EQ(BackendProbe::FocusWidget(popup), BackendProbe::Widget(popup->DoneButton()));
    // The panel stays where it was.
    EXPECT_EQ(Panel->Parent(), Form.get());
    EXPECT_FALSE(Panel->InPopup());
}

// A popup opened for a circle that stands on no board has no board to go below.
TEST_F(PopupFormTest, OpenedForACircleWithoutABoardItStandsAtTheScreensCorner) {
    ExpectToolWindowFrame();
    auto* lone = new TBoardHighlight(Form.get());
    lone->SetTitle(QStringLiteral("Lone &Spot"));
    lone->SetHighlightType(htCalibration);
    auto* popup = new TPopupForm(lone);
    popup->Open();
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup->BoundsRect(), Bounds(0, 0, 194, 141));
    EXPECT_EQ(popup->Caption(), "Lone Spot");
    EXPECT_EQ(popup->Tag(), 2);
    EXPECT_EQ(popup->BorderStyle(), bsSizeToolWin);
    EXPECT_EQ(popup->FormStyle(), fsStayOnTop);
    EXPECT_EQ(popup->StatusMemo()->BoundsRect(), Bounds(6, 9, 174, 58));
    EXPECT_EQ(BackendProbe::FocusWidget(popup), BackendProbe::Widget(popup->DoneButton()));
}

TEST_F(PopupFormTest, SmallPanelGetsTheLeastSizeAndTheTextBoxTakesTheRest) {
    ExpectToolWindowFrame();
    Panel->SetBounds(-120, 304, 100, 9);
    Panel->SetMemoHeight(30);
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    // 100 by 90 inside would be smaller than 194 by 122 outside.
    EXPECT_EQ(popup->Width(), 194);
    EXPECT_EQ(popup->Height(), 122);
    EXPECT_EQ(popup->ClientWidth(), 186);
    EXPECT_EQ(popup->ClientHeight(), 98);
    EXPECT_EQ(popup->StatusMemo()->BoundsRect(), Bounds(6, 18, 174, 30));
    EXPECT_EQ(popup->PreviousButton()->BoundsRect(), Bounds(6, 54, 58, 25));
    EXPECT_EQ(Panel->BoundsRect(), Bounds(0, 0, 100, 9));
}

TEST_F(PopupFormTest, PanelPlacesThePopupWhereTheLayoutHadItAndFollowsTheBoard) {
    Circle->SetRadioPanel(Panel);
    PaintBoard();
    ASSERT_EQ(Board->LayoutLeft(), 150);
    // The board has moved since its first paint, as centring moves it.
    Board->SetBounds(300, 50, 400, 300);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Left(), 300 - (150 - -120));
    EXPECT_EQ(popup->Top(), 50 - (98 - 304));
    EXPECT_EQ(BackendProbe::FocusWidget(popup), BackendProbe::Widget(Panel));
}

TEST_F(PopupFormTest, PanelUnderAnotherParentPlacesThePopupAtThatParent) {
    auto* holder = new TCustomPanel(Form.get());
    holder->SetParent(Form.get());
    holder->SetBounds(420, 130, 200, 100);
    Circle->SetParent(holder);
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Left(), 420);
    EXPECT_EQ(popup->Top(), 130);
}

struct ScreenEdgeCase {
    const char* Name;
    TRect Parent; // where the circle's parent lies
    TPoint Expected;
    QSize Screen = QSize(1000, 800);
};

class PopupFormScreenEdge : public PopupFormTest,
                            public ::testing::WithParamInterface<ScreenEdgeCase> {};

// Without a panel the popup is 194 by 141 and would stand 38 pixels below its circle's
// parent; a screen of 1000 by 800 pixels unless the row says otherwise.
//
// On a screen smaller than the popup, an edge below 0 is set to 0 and the far edge is not
// looked at. Narrow: 194 wide on 150 pixels, the popup stays at Left 0 (the right-edge rule would
// give 150 - 194 = -44); Top 50 + 100 + 38 = 188 is not below 0, so the bottom rule moves it to
// 100 - 141 = -41. Short: Top -300 + 100 + 38 = -162 becomes 0 on a screen 100 high (the bottom
// rule would give -41).
TEST_P(PopupFormScreenEdge, MovesThePopupOntoTheScreen) {
    const ScreenEdgeCase& c = GetParam();
    Screen->SetSizeForTesting(c.Screen);
    auto* holder = new TCustomPanel(Form.get());
    holder->SetParent(Form.get());
    holder->SetBounds(c.Parent.Left, c.Parent.Top, c.Parent.Width(), c.Parent.Height());
    Circle->SetParent(holder);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BoundsRect(), Bounds(c.Expected.x(), c.Expected.y(), 194, 141));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PopupFormScreenEdge,
    ::testing::Values(
        ScreenEdgeCase{"OnScreen", Bounds(100, 50, 200, 100), TPoint(100, 188)},
        ScreenEdgeCase{"NegativeLeft", Bounds(-40, 50, 200, 100), TPoint(0, 188)},
        ScreenEdgeCase{"BeyondRight", Bounds(900, 50, 200, 100), TPoint(806, 188)},
        ScreenEdgeCase{"TouchingRight", Bounds(806, 50, 200, 100), TPoint(806, 188)},
        ScreenEdgeCase{"NegativeTop", Bounds(100, -300, 200, 100), TPoint(100, 0)},
        ScreenEdgeCase{"BeyondBottom", Bounds(100, 700, 200, 100), TPoint(100, 659)},
        ScreenEdgeCase{"TouchingBottom", Bounds(100, 521, 200, 100), TPoint(100, 659)},
        ScreenEdgeCase{"LeftAndBottom", Bounds(-10, 700, 200, 100), TPoint(0, 659)},
        ScreenEdgeCase{"NarrowScreen", Bounds(-40, 50, 200, 100), TPoint(0, -41), QSize(150, 100)},
        ScreenEdgeCase{"ShortScreen", Bounds(100, -300, 200, 100), TPoint(100, 0),
                       QSize(1000, 100)}),
    [](const ::testing::TestParamInfo<ScreenEdgeCase>& info) { return info.param.Name; });

// An odd client width: Next stands at (243 - 58) div 2 = 92, Done at 243 - 64 = 179.
TEST_F(PopupFormTest, NextStaysCentredRoundedDownOnAnOddWidth) {
    Panel->SetBounds(-120, 304, 243, 9);
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->ClientWidth(), 243);
    EXPECT_EQ(popup->NextButton()->BoundsRect(), Bounds(92, 74, 58, 25));
    EXPECT_EQ(popup->DoneButton()->BoundsRect(), Bounds(179, 74, 58, 25));
}

TEST_F(PopupFormTest, PanelPopupBeyondTheRightEdgeTouchesIt) {
    ExpectToolWindowFrame();
    Screen->SetSizeForTesting(QSize(1000, 800));
    Circle->SetRadioPanel(Panel);
    PaintBoard();
    Board->SetBounds(1300, 98, 400, 300); // the panel's place is now at 1030
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BoundsRect(), Bounds(1000 - 250, 98 - (98 - 304), 250, 142));
}

TEST_F(PopupFormTest, TextIsACopyTakenWhenThePopupIsBuilt) {
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    Panel->Lines()->Clear();
    Panel->Lines()->Add(QStringLiteral("Changed later."));
    EXPECT_EQ(popup->StatusMemo()->Lines()->Count(), 2);
    popup->Close();
    Enter(Circle);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup->StatusMemo()->Lines()->Strings(),
              QStringList({"The \"upstream\" USB port.", "Second line."}));
}

TEST_F(PopupFormTest, ClosedPopupComesBackWhereAndAsLargeAsTheUserLeftIt) {
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return popup->Showing(); }));
    QWidget* window = BackendProbe::Window(popup);
    window->move(333, 222);
    window->resize(400, 260);
    ASSERT_TRUE(WaitUntil([&] { return popup->Left() == 333 && popup->ClientWidth() == 400; }));
    const TRect userBounds = popup->BoundsRect();
    EXPECT_EQ(userBounds.Top, 222);
    EXPECT_EQ(popup->ClientHeight(), 260);

    popup->Close();
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(Circle->Lit());
    Enter(Circle);
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(Circle->Popup(), popup);
    EXPECT_EQ(popup->BoundsRect(), userBounds);
    // Enlarged, the text box grew with it and the buttons kept to their edges.
    EXPECT_EQ(popup->StatusMemo()->BoundsRect(), Bounds(6, 10, 400 - 12, 58 + (260 - 118)));
    EXPECT_EQ(popup->DoneButton()->BoundsRect(), Bounds(400 - 64, 260 - 44, 58, 25));
    // Next keeps its centre in the middle: 121 of 242 before, 200 of 400 now.
    EXPECT_EQ(popup->NextButton()->BoundsRect(), Bounds(200 - 29, 260 - 44, 58, 25));
    EXPECT_EQ(popup->PreviousButton()->BoundsRect(), Bounds(6, 260 - 44, 58, 25));
}

// The user moves the popup partly off a screen of 1000 by 800 pixels, closes it and opens it
// again: it comes back exactly there, as large as it was. Only a popup being built is moved
// onto the screen.
namespace {
// Table cases print as their names.
using ::PrintTo;

struct OffScreenCase {
    const char* Name;
    QPoint UserPlace; // where the user moved the window's frame
};
class PopupFormReopenedOffScreen : public PopupFormTest,
                                   public ::testing::WithParamInterface<OffScreenCase> {};
} // namespace

TEST_P(PopupFormReopenedOffScreen, ComesBackWhereTheUserLeftIt) {
    ExpectToolWindowFrame();
    Screen->SetSizeForTesting(QSize(1000, 800));
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return popup->Showing(); }));
    QWidget* window = BackendProbe::Window(popup);
    const QPoint place = GetParam().UserPlace;
    window->move(place);
    window->resize(300, 200);
    ASSERT_TRUE(WaitUntil([&] { return popup->Left() == place.x() && popup->Top() == place.y(); }));
    ASSERT_TRUE(WaitUntil([&] { return popup->ClientWidth() == 300; }));
    // The frame of a sizeable tool window adds 8 to the width and 24 to the height.
    const TRect userBounds = Bounds(place.x(), place.y(), 308, 224);
    ASSERT_EQ(popup->BoundsRect(), userBounds);

    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        Circle->Perform(CM_MOUSELEAVE, 0, 0);
        ASSERT_FALSE(popup->Visible());
        Enter(Circle);
        ProcessEvents();
        EXPECT_TRUE(popup->Visible());
        EXPECT_EQ(popup->BoundsRect(), userBounds);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PopupFormReopenedOffScreen,
    ::testing::Values(OffScreenCase{"LeftOfTheScreen", QPoint(-60, 200)},
                      OffScreenCase{"RightEdgeBeyondTheScreen", QPoint(900, 200)},
                      OffScreenCase{"AboveTheScreen", QPoint(300, -40)},
                      OffScreenCase{"BottomBeyondTheScreen", QPoint(300, 700)}),
    [](const ::testing::TestParamInfo<OffScreenCase>& info) { return info.param.Name; });

TEST_F(PopupFormTest, ActivationHandlersAreThePanelsAsTheyWereAtBuilding) {
    QStringList calls;
    Panel->OnActivate = [&](TObject*) { calls.append("activate"); };
    Panel->OnDeactivate = [&](TObject*) { calls.append("deactivate"); };
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    Panel->OnActivate = [&](TObject*) { calls.append("later"); };
    calls.clear();
    BackendProbe::Activate(popup, false);
    BackendProbe::Activate(popup, true);
    BackendProbe::Activate(popup, false);
    // Whatever the offscreen platform did at the show, the last two changes are ours.
    ASSERT_GE(calls.size(), 2);
    EXPECT_EQ(calls.mid(calls.size() - 2), QStringList({"activate", "deactivate"}));
    EXPECT_FALSE(calls.contains("later"));
}

// WM_ACTIVATE is the popup's alone: its low word decides, the group's circles follow, the
// result is 0 whatever the message held, and nothing of the form's own runs for it (the
// activation handlers come from the change of activation, not from this message).
TEST_F(PopupFormTest, ActivateMessageReturnsZeroAndOnlyTheCirclesFollow) {
    QStringList calls;
    Panel->OnActivate = [&](TObject*) { calls.append("activate"); };
    Panel->OnDeactivate = [&](TObject*) { calls.append("deactivate"); };
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    calls.clear();
    const struct {
        std::intptr_t WParam;
        bool Active;
    } cases[] = {{WA_INACTIVE, false}, {1, true}, {0x10000, false}, {2, true}, {0, false}};
    for (const auto& c : cases) {
        TMessage message{WM_ACTIVATE, c.WParam, 0, 0x5A5A};
        popup->WndProc(message);
        EXPECT_EQ(message.Result, 0) << "wParam " << c.WParam;
        EXPECT_EQ(Circle->PopupActive(), c.Active) << "wParam " << c.WParam;
    }
    EXPECT_TRUE(calls.isEmpty()) << calls.join(", ").toStdString();
}

TEST_F(PopupFormTest, DoneAndTheCloseBoxHideThePopupAndDarkenTheCircle) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Done");
        TPopupForm* popup = Enter(Circle);
        ASSERT_NE(popup, nullptr);
        Circle->Click();
        ASSERT_TRUE(Circle->Pinned());
        if (closeBox) {
            BackendProbe::Window(popup)->close();
        } else {
            popup->DoneButton()->Click();
        }
        EXPECT_FALSE(popup->Visible());
        EXPECT_FALSE(Circle->Lit());
        EXPECT_FALSE(popup->CloseOnLeave());
        // Pinned stays until the popup is shown again.
        EXPECT_TRUE(Circle->Pinned());
        Enter(Circle);
        EXPECT_FALSE(Circle->Pinned());
        EXPECT_EQ(Circle->Popup(), popup);
        popup->Close();
    }
}

struct PopupLeaveCase {
    const char* Name;
    bool CloseOnLeave;
    TPoint CursorFromTopLeft; // relative to the popup's outer top left corner
    bool Closes;
};

class PopupFormLeave : public PopupFormTest,
                       public ::testing::WithParamInterface<PopupLeaveCase> {};

TEST_P(PopupFormLeave, ClosesOnlyWhenHeldAndTheCursorIsOutside) {
    const PopupLeaveCase& c = GetParam();
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    popup->SetCloseOnLeave(c.CloseOnLeave);
    ASSERT_EQ(popup->Width(), 194);
    ASSERT_EQ(popup->Height(), 141);
    QCursor::setPos(popup->BoundsRect().TopLeft() + c.CursorFromTopLeft);
    popup->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(popup->Visible(), !c.Closes);
    EXPECT_EQ(Circle->Lit(), !c.Closes);
    if (c.Closes) {
        EXPECT_FALSE(popup->CloseOnLeave());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PopupFormLeave,
    ::testing::Values(PopupLeaveCase{"HeldOutside", true, TPoint(-1, 10), true},
                      PopupLeaveCase{"HeldJustPastTheRightEdge", true, TPoint(194, 10), true},
                      PopupLeaveCase{"HeldJustPastTheBottomEdge", true, TPoint(10, 141), true},
                      PopupLeaveCase{"HeldOnTheLastColumn", true, TPoint(193, 140), false},
                      PopupLeaveCase{"HeldOnTheFrame", true, TPoint(0, 0), false},
                      PopupLeaveCase{"NotHeldOutside", false, TPoint(-1, 10), false}),
    [](const ::testing::TestParamInfo<PopupLeaveCase>& info) { return info.param.Name; });

TEST_F(PopupFormTest, LeavingTheCircleIntoThePopupHoldsIt) {
    struct Case {
        const char* Name;
        TPoint CursorFromTopLeft;
        bool Held;
    };
    for (const Case& c :
         {Case{"inside", TPoint(193, 140), true}, Case{"right of it", TPoint(194, 10), false}}) {
        SCOPED_TRACE(c.Name);
        TPopupForm* popup = Enter(Circle);
        ASSERT_NE(popup, nullptr);
        QCursor::setPos(popup->BoundsRect().TopLeft() + c.CursorFromTopLeft);
        Circle->Perform(CM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(popup->Visible(), c.Held);
        EXPECT_EQ(popup->CloseOnLeave(), c.Held);
        EXPECT_EQ(Circle->Pinned(), c.Held);
        EXPECT_EQ(Circle->Lit(), c.Held);
        popup->Close();
        QCursor::setPos(kAway);
    }
}

TEST_F(PopupFormTest, TitleDifferingOnlyInMarksFindsTheOtherGroupsPopupAndShowsNone) {
    auto* other = new TBoardHighlight(Form.get());
    other->SetParent(Board);
    other->SetBounds(100, 10, 50, 50);
    other->SetTitle(QStringLiteral("Upstream &Connector"));
    other->SetHighlightType(htOptions);
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    popup->Close();

    other->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(other->Lit());
    EXPECT_EQ(other->Popup(), nullptr);
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(Circle->Lit());

    // Of another type, the same display title makes a popup of its own.
    auto* settings = new TBoardHighlight(Form.get());
    settings->SetParent(Board);
    settings->SetBounds(200, 10, 50, 50);
    settings->SetTitle(QStringLiteral("Upstream &Connector"));
    settings->SetHighlightType(htSettings);
    settings->Perform(CM_MOUSEENTER, 0, 0);
    ASSERT_NE(settings->Popup(), nullptr);
    EXPECT_EQ(settings->Popup()->Tag(), 1);
    EXPECT_TRUE(settings->Popup()->Visible());
}

TEST_F(PopupFormTest, AnyWindowWithTheCaptionAndTagIsTakenForThePopup) {
    TForm lookalike(nullptr);
    lookalike.SetCaption(QStringLiteral("Upstream Connector"));
    lookalike.SetTag(0);
    Circle->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(Circle->Popup(), nullptr);
    EXPECT_TRUE(Circle->Lit());
}

// Under a translation the popup keeps its English caption and buttons (shown translated), so
// that a group whose title differs only in its marks still finds it by caption and type.
TEST_F(PopupFormTest, UnderATranslationTheCaptionsStayEnglishAndThePopupIsFoundByCaption) {
    const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"));
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Caption(), "Upstream Connector");
    EXPECT_EQ(popup->PreviousButton()->Caption(), "Previous");
    EXPECT_EQ(popup->NextButton()->Caption(), "Next");
    EXPECT_EQ(popup->DoneButton()->Caption(), "Done");
    popup->Close();

    auto* other = new TBoardHighlight(Form.get());
    other->SetParent(Board);
    other->SetBounds(100, 10, 50, 50);
    other->SetTitle(QStringLiteral("Upstream &Connector"));
    other->SetHighlightType(htOptions);
    other->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(other->Lit());
    EXPECT_EQ(other->Popup(), nullptr);
}

// The buttons' captions are noted under the popup's class, where the translators find them.
TEST_F(PopupFormTest, TheButtonsAreShownTranslatedUnderThePopupsClass) {
    const ProgramCatalog catalog;
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    for (const TButton* button :
         {popup->PreviousButton(), popup->NextButton(), popup->DoneButton()}) {
        const QString caption = button->Caption();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(TextCatalog::Shown(caption), caption);
        const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"), {"TPopupForm"});
        EXPECT_EQ(TextCatalog::Shown(caption), "«" + caption + "»");
    }
}

// A screen reader meets the popup's controls in the order a sighted user reads them: the
// panel at the top, then the buttons from left to right, then the text box.
TEST_F(PopupFormTest, AssistiveTechnologyReadsTheControlsInTheirOrder) {
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    PaintBoard();
    TPopupForm* popup = Enter(Circle);
    ASSERT_NE(popup, nullptr);
    QAccessibleInterface* window = BackendProbe::Accessible(popup);
    ASSERT_NE(window, nullptr);
    QStringList seen;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr) << i;
        if (child->role() == QAccessible::Button) {
            seen.append(child->text(QAccessible::Name));
        } else if (child->role() == QAccessible::EditableText) {
            seen.append(QStringLiteral("text box"));
        } else if (child->role() == QAccessible::Pane) {
            seen.append(QStringLiteral("panel"));
        }
    }
    EXPECT_EQ(seen.join(u'|').toStdString(), "panel|Previous|Next|Done|text box");
}
