// The page's windows on a desktop of two monitors, as Qt's offscreen platform gives them with
// tests/data/offscreen-two-monitors.json and QT_SCREEN_SCALE_FACTORS=S2=2: the primary,
// 1280 x 1024 at the origin, and to its right a 1024 x 768 monitor at (1280, 256), bottom edges
// in line, at twice the device pixels. The test "unit_two_monitors" runs these; on one monitor
// they are skipped.
//
// Every expected place is worked out by hand from the page's layout: a place in the main
// window's client area, plus the origin of the monitor that holds the main window.

#include "BackendProbe.h"
#include "CardPageForm.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "THelpForm.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TTechForm.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "system/TScreen.h"

#include <QCursor>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Table cases print as their names.
using ::PrintTo;

constexpr TRect kLeftMonitor = Bounds(0, 0, 1280, 1024);
constexpr TRect kRightMonitor = Bounds(1280, 256, 1024, 768);

enum class Side { Left, Right };

const char* NameOf(Side S) {
    return S == Side::Left ? "left" : "right";
}

// The page maximised on a monitor, as a main window fills it.
TRect PageOn(Side S) {
    return S == Side::Left ? kLeftMonitor : kRightMonitor;
}

bool TwoMonitors() {
    return Screen->MonitorCount() == 2 && Screen->Monitors(1).BoundsRect == kRightMonitor;
}

class TwoMonitorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TwoMonitors()) {
            GTEST_SKIP() << "needs the two monitors of offscreen-two-monitors.json";
        }
        QCursor::setPos(kAway);
    }
    // Away from every window the tests open: the bottom left corner of the left monitor.
    static constexpr QPoint kAway{2, 1020};
};

TEST_F(TwoMonitorsTest, TheMonitorsAreQtsScreensThePrimaryFirst) {
    ASSERT_EQ(Screen->MonitorCount(), 2);
    const TMonitor left = Screen->Monitors(0);
    EXPECT_EQ(left.MonitorNum, 0);
    EXPECT_TRUE(left.Primary);
    EXPECT_EQ(left.BoundsRect, kLeftMonitor);
    EXPECT_EQ(left.WorkareaRect, kLeftMonitor);
    const TMonitor right = Screen->Monitors(1);
    EXPECT_EQ(right.MonitorNum, 1);
    EXPECT_FALSE(right.Primary);
    EXPECT_EQ(right.BoundsRect, kRightMonitor);
    EXPECT_EQ(right.WorkareaRect, kRightMonitor);
    // The screen's own size stays the primary's.
    EXPECT_EQ(Screen->Width(), 1280);
    EXPECT_EQ(Screen->Height(), 1024);
    EXPECT_EQ(Screen->WorkAreaRect(), kLeftMonitor);
}

struct FormPlaceCase {
    const char* Name;
    TRect Bounds;
    int Monitor;
};

class TwoMonitorsFormPlace : public TwoMonitorsTest,
                             public ::testing::WithParamInterface<FormPlaceCase> {};

// A form is held by the monitor that has the most of it.
TEST_P(TwoMonitorsFormPlace, SaysWhichMonitorHoldsIt) {
    const FormPlaceCase& c = GetParam();
    TForm form(nullptr);
    form.SetBounds(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width(), c.Bounds.Height());
    EXPECT_EQ(form.Monitor().MonitorNum, c.Monitor);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwoMonitorsFormPlace,
    ::testing::Values(
        FormPlaceCase{"MaximisedOnTheLeft", kLeftMonitor, 0},
        FormPlaceCase{"MaximisedOnTheRight", kRightMonitor, 1},
        // 1180..1580: 100 columns on the left, 300 on the right.
        FormPlaceCase{"MostlyOnTheRight", Bounds(1180, 300, 400, 200), 1},
        FormPlaceCase{"MostlyOnTheLeft", Bounds(1000, 300, 400, 200), 0},
        // Above the right monitor, right of the left one: on neither. Its centre (1500, 125)
        // is 131 rows above the right monitor and 221 columns right of the left one.
        FormPlaceCase{"OnNoneNearestTheRight", Bounds(1300, 0, 400, 250), 1},
        FormPlaceCase{"FarRightOfBoth", Bounds(3000, 400, 200, 100), 1},
        FormPlaceCase{"LeftOfBoth", Bounds(-500, 400, 200, 100), 0}),
    [](const ::testing::TestParamInfo<FormPlaceCase>& info) { return info.param.Name; });

// A page with a board image placed by the layout at (150, 98), 400 x 300, one circle on it,
// and a content panel that the layout put at (-120, 304), 242 x 9: the popup is 250 x 142.
class TwoMonitorsPopup : public TwoMonitorsTest {
protected:
    void SetUp() override {
        TwoMonitorsTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        Board = new TBoardImage(Page.get());
        Board->SetCenterOnForm(false);
        Board->SetAutoSize(false);
        Board->SetParent(Page.get());
        Board->SetBounds(150, 98, 400, 300);
        Circle = new TBoardHighlight(Page.get());
        Circle->SetName(QStringLiteral("Circle"));
        Circle->SetParent(Board);
        Circle->SetBounds(10, 10, 50, 50);
        Circle->SetTitle(QStringLiteral("&Upstream Connector"));
        Circle->SetHighlightType(htOptions);
        Panel = new TRadioPanel(Page.get());
        Panel->SetName(QStringLiteral("Panel"));
        Panel->SetParent(Page.get());
        Panel->SetBounds(-120, 304, 242, 9);
    }

    void PlacePage(Side S) {
        const TRect r = PageOn(S);
        Page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    TPopupForm* Enter() {
        Circle->Perform(CM_MOUSEENTER, 0, 0);
        return Circle->Popup();
    }

    std::unique_ptr<TForm> Page = std::make_unique<TForm>(nullptr);
    // Owned by Page.
    TBoardImage* Board = nullptr;
    TBoardHighlight* Circle = nullptr;
    TRadioPanel* Panel = nullptr;
};

enum class Holder { BoardImage, OtherPanel };

struct PlacementCase {
    const char* Name;
    Side Page;
    bool WithPanel;
    Holder Parent;
    TRect Expected;
};

class TwoMonitorsPlacement : public TwoMonitorsPopup,
                             public ::testing::WithParamInterface<PlacementCase> {};

// The board has moved from its layout place (150, 98) to (300, 50) since its first paint, as
// centring moves it: with the panel the popup stands at 300 - (150 + 120) = 30 and
// 50 - (98 - 304) = 256 in the client area. Without a panel it stands 38 below the board:
// 300 and 50 + 300 + 38 = 388. Under another panel at (420, 130) it takes that panel's place.
TEST_P(TwoMonitorsPlacement, PlacesThePopupOnThePagesMonitor) {
    const PlacementCase& c = GetParam();
    PlacePage(c.Page);
    if (c.Parent == Holder::OtherPanel) {
        auto* holder = new TCustomPanel(Page.get());
        holder->SetParent(Page.get());
        holder->SetBounds(420, 130, 200, 100);
        Circle->SetParent(holder);
    } else {
        BackendProbe::Grab(Board);
        ASSERT_EQ(Board->LayoutLeft(), 150);
        Board->SetBounds(300, 50, 400, 300);
    }
    if (c.WithPanel) {
        Circle->SetRadioPanel(Panel);
    }
    TPopupForm* popup = Enter();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BoundsRect(), c.Expected) << "page on the " << NameOf(c.Page);
    EXPECT_EQ(popup->Monitor().MonitorNum, c.Page == Side::Left ? 0 : 1);
    // Qt agrees: the window is on the right monitor's twice as many device pixels.
    EXPECT_EQ(BackendProbe::Window(popup)->devicePixelRatio(), c.Page == Side::Left ? 1.0 : 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwoMonitorsPlacement,
    ::testing::Values(PlacementCase{"PanelOnTheLeft", Side::Left, true, Holder::BoardImage,
                                    Bounds(30, 256, 250, 142)},
                      PlacementCase{"PanelOnTheRight", Side::Right, true, Holder::BoardImage,
                                    Bounds(1280 + 30, 256 + 256, 250, 142)},
                      PlacementCase{"NoPanelOnTheLeft", Side::Left, false, Holder::BoardImage,
                                    Bounds(300, 388, 194, 141)},
                      PlacementCase{"NoPanelOnTheRight", Side::Right, false, Holder::BoardImage,
                                    Bounds(1280 + 300, 256 + 388, 194, 141)},
                      PlacementCase{"PanelUnderAnotherParentOnTheLeft", Side::Left, true,
                                    Holder::OtherPanel, Bounds(420, 130, 250, 142)},
                      PlacementCase{"PanelUnderAnotherParentOnTheRight", Side::Right, true,
                                    Holder::OtherPanel, Bounds(1280 + 420, 256 + 130, 250, 142)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.Name; });

struct EdgeCase {
    const char* Name;
    Side Page;
    TRect Parent; // where the circle's parent lies in the page's client area
    TPoint Expected;
};

class TwoMonitorsEdge : public TwoMonitorsPopup, public ::testing::WithParamInterface<EdgeCase> {};

// Without a panel the popup is 194 x 141 and would stand at the parent's left, 38 below its
// bottom edge, both plus the monitor's origin; the right monitor spans x 1280..2304 and
// y 256..1024, the left one x 0..1280 and y 0..1024.
TEST_P(TwoMonitorsEdge, KeepsThePopupOnThePagesMonitor) {
    const EdgeCase& c = GetParam();
    PlacePage(c.Page);
    auto* holder = new TCustomPanel(Page.get());
    holder->SetParent(Page.get());
    holder->SetBounds(c.Parent.Left, c.Parent.Top, c.Parent.Width(), c.Parent.Height());
    Circle->SetParent(holder);
    TPopupForm* popup = Enter();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BoundsRect(), Bounds(c.Expected.x(), c.Expected.y(), 194, 141));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwoMonitorsEdge,
    ::testing::Values(
        // 1280 + 100, 256 + 50 + 100 + 38.
        EdgeCase{"RightMonitorInside", Side::Right, Bounds(100, 50, 200, 100), TPoint(1380, 444)},
        // 1280 - 40 lies on the left monitor: back to the right monitor's left edge.
        EdgeCase{"RightMonitorLeftEdge", Side::Right, Bounds(-40, 50, 200, 100), TPoint(1280, 444)},
        // 1280 + 900 + 194 reaches past 2304: right edge at 2304, left at 2110.
        EdgeCase{"RightMonitorRightEdge", Side::Right, Bounds(900, 50, 200, 100),
                 TPoint(2110, 444)},
        EdgeCase{"RightMonitorTouchingRightEdge", Side::Right, Bounds(830, 50, 200, 100),
                 TPoint(2110, 444)},
        // 256 - 300 + 100 + 38 = 94 lies above the right monitor: down to its top, 256.
        EdgeCase{"RightMonitorTopEdge", Side::Right, Bounds(100, -300, 200, 100),
                 TPoint(1380, 256)},
        // 256 + 700 + 100 + 38 = 1094 reaches past 1024: bottom at 1024, top at 883.
        EdgeCase{"RightMonitorBottomEdge", Side::Right, Bounds(100, 700, 200, 100),
                 TPoint(1380, 883)},
        EdgeCase{"RightMonitorTouchingBottomEdge", Side::Right, Bounds(100, 489, 200, 100),
                 TPoint(1380, 883)},
        // On the left monitor the popup keeps to it, though the desktop goes on to the right:
        // 1200 + 194 reaches past 1280, so it moves to 1086.
        EdgeCase{"LeftMonitorRightEdge", Side::Left, Bounds(1200, 50, 200, 100), TPoint(1086, 188)},
        EdgeCase{"LeftMonitorLeftEdge", Side::Left, Bounds(-40, 50, 200, 100), TPoint(0, 188)}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.Name; });

// The user puts the popup of a page on the right monitor onto the left one, closes it and
// opens it again: it comes back where the user put it.
TEST_F(TwoMonitorsPopup, AReopenedPopupComesBackOnTheMonitorWhereTheUserLeftIt) {
    PlacePage(Side::Right);
    Circle->SetRadioPanel(Panel);
    TPopupForm* popup = Enter();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return popup->Showing(); }));
    ASSERT_EQ(popup->Monitor().MonitorNum, 1);
    BackendProbe::Window(popup)->move(200, 300);
    ASSERT_TRUE(WaitUntil([&] { return popup->Left() == 200 && popup->Top() == 300; }));
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        Circle->Perform(CM_MOUSELEAVE, 0, 0);
        ASSERT_FALSE(popup->Visible());
        Enter();
        ProcessEvents();
        EXPECT_TRUE(popup->Visible());
        EXPECT_EQ(popup->BoundsRect(), Bounds(200, 300, 250, 142));
    }
}

// The help window of a page in the card page's place, (100, 50) with 900 x 700, on either
// monitor. Its size is measured on the page's monitor: on the left one the scale is the
// smaller of 1024 / 450 and 1280 / 800, 1.6, giving 305 x 138 * 1.6 = 488 x 220.8, 221; on the
// right one the smaller of 768 / 450 and 1024 / 800, 1.28, giving 390.4 x 176.64, 390 x 177.
// Outside the frame adds 8 and 27; the window opens centred on the page.
struct HelpCase {
    const char* Name;
    Side Page;
    int ClientWidth;
    int ClientHeight;
    TRect Opened;
};

class TwoMonitorsHelp : public TwoMonitorsTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(TwoMonitorsHelp, IsSizedForThePagesMonitorAndOpensCentredOnThePage) {
    const HelpCase& c = GetParam();
    TCardPageForm page;
    const TRect monitor = PageOn(c.Page);
    page.SetBounds(monitor.Left + 100, monitor.Top + 50, 900, 700);
    page.SetSup->OnGetCardString = nullptr;
    page.SetSup->BuildWindows();
    THelpForm* help = page.SetSup->HelpForm;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->ClientWidth(), c.ClientWidth);
    EXPECT_EQ(help->ClientHeight(), c.ClientHeight);
    help->Show();
    EXPECT_EQ(help->BoundsRect(), c.Opened);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwoMonitorsHelp,
    ::testing::Values(
        // 100 + (900 - 496) / 2, 50 + (700 - 248) / 2.
        HelpCase{"OnTheLeft", Side::Left, 488, 221, Bounds(302, 276, 496, 248)},
        // 1380 + (900 - 398) / 2, 306 + (700 - 204) / 2.
        HelpCase{"OnTheRight", Side::Right, 390, 177, Bounds(1631, 554, 398, 204)}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return info.param.Name; });

// The support window, which the window manager places (mostly on the primary monitor), opens
// in the middle of the right monitor when the page is there: its client area 305 x 122 is
// 313 x 149 outside, at 1280 + (1024 - 313) / 2 and 256 + (768 - 149) / 2.
TEST_F(TwoMonitorsTest, TheSupportWindowOfAPageOnTheRightMonitorOpensThere) {
    TCardPageForm page;
    page.SetBounds(kRightMonitor.Left, kRightMonitor.Top, 1024, 768);
    page.SetSup->OnGetCardString = nullptr;
    page.SetSup->BuildWindows();
    TForm* tech = page.SetSup->TechForm;
    ASSERT_NE(tech, nullptr);
    tech->Show();
    ProcessEvents();
    EXPECT_EQ(tech->BoundsRect(), Bounds(1635, 565, 313, 149));
    // Closed, moved by the user and shown again, it comes back where it was.
    BackendProbe::Window(tech)->move(40, 60);
    ASSERT_TRUE(WaitUntil([&] { return tech->Left() == 40 && tech->Top() == 60; }));
    tech->Close();
    tech->Show();
    ProcessEvents();
    EXPECT_EQ(tech->BoundsRect(), Bounds(40, 60, 313, 149));
}

} // namespace
