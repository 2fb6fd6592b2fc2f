/*
 * Tests how controls on a panel in a borderless 200 x 100 form receive the mouse, follow anchors
 * and alignment, and paint in z-order, plus two checks on the application's idle event. Probe
 * records the enter, leave, click and double-click notifications it receives. The fixture's Mouse
 * helper moves the real cursor to the same point as the window message it sends to the panel
 * through BackendProbe, so the panel's hit test and the cursor position agree. Most tests assert
 * the exact sequence each probe saw.
 */
#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "controls/TGraphicControl.h"
#include "system/TApplication.h"

#include <QCursor>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A graphic control that records what reaches it.
class Probe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    // Holds notification names in the order they arrive.
    QStringList Events;
    // Each override records first and then calls the base class, so the control's normal handling
    // still runs.
    void Click() override {
        Events.append(QStringLiteral("click"));
        TGraphicControl::Click();
    }
    void DblClick() override {
        Events.append(QStringLiteral("dblclick"));
        TGraphicControl::DblClick();
    }
    // Enter and leave arrive as component messages through WndProc, so they are caught here. Every
    // message, recorded or not, is passed on to the base.
    void WndProc(TMessage& Message) override {
        if (Message.Msg == CM_MOUSEENTER) {
            Events.append(QStringLiteral("enter"));
        } else if (Message.Msg == CM_MOUSELEAVE) {
            Events.append(QStringLiteral("leave"));
        }
        TGraphicControl::WndProc(Message);
    }
};

class ControlTest : public ::testing::Test {
protected:
    ControlTest() : Form(std::make_unique<TForm>(nullptr)) {
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(0, 0, 200, 100);
        Panel = new TCustomPanel(Form.get());
        Panel->SetParent(Form.get());
        Panel->SetBounds(0, 0, 200, 100);
    }
    // Each probe is owned by the form but parented to the panel, with bounds relative to the
    // panel. A probe added later lies above the earlier ones.
    Probe* AddProbe(const TRect& bounds) {
        auto* probe = new Probe(Form.get());
        probe->SetParent(Panel);
        probe->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return probe;
    }
    // The cursor goes where the mouse message says, as with a real mouse.
    void Mouse(unsigned msg, int x, int y) {
        // The client point is converted to screen coordinates, so the cursor sits over the same
        // spot the message names.
        QCursor::setPos(Panel->ClientToScreen(TPoint(x, y)));
        // The key-state argument is 0: no buttons or modifier keys are held.
        BackendProbe::Mouse(Panel, msg, 0, QPoint(x, y));
    }

    std::unique_ptr<TForm> Form;
    TCustomPanel* Panel; // owned by Form
};

} // namespace

// The release at (16, 16) is still inside the 20 x 20 probe at (10, 10), so press and release make
// one click. The first move produced the enter.
TEST_F(ControlTest, PressAndReleaseInsideIsOneClick) {
    Probe* probe = AddProbe(Bounds(10, 10, 20, 20));
    Mouse(WM_MOUSEMOVE, 15, 15);
    Mouse(WM_LBUTTONDOWN, 15, 15);
    Mouse(WM_LBUTTONUP, 16, 16);
    EXPECT_EQ(probe->Events, QStringList({"enter", "click"}));
}

TEST_F(ControlTest, ReleaseOutsideIsNoClickAndTheCaptureEndsThere) {
    Probe* probe = AddProbe(Bounds(10, 10, 20, 20));
    Mouse(WM_MOUSEMOVE, 15, 15);
    Mouse(WM_LBUTTONDOWN, 15, 15);
    Mouse(WM_MOUSEMOVE, 100, 50); // captured: no leave while the button is down
    EXPECT_EQ(probe->Events, QStringList({"enter"}));
    // Releasing outside ends the capture. Only then does the leave arrive, and there is no click.
    Mouse(WM_LBUTTONUP, 100, 50);
    EXPECT_EQ(probe->Events, QStringList({"enter", "leave"}));
}

// The double-click message replaces the second press. The first pair gives one click, then a
// dblclick follows with no second click.
TEST_F(ControlTest, SecondPressOfADoubleClickIsADoubleClickOnly) {
    Probe* probe = AddProbe(Bounds(10, 10, 20, 20));
    Mouse(WM_MOUSEMOVE, 15, 15);
    Mouse(WM_LBUTTONDOWN, 15, 15);
    Mouse(WM_LBUTTONUP, 15, 15);
    Mouse(WM_LBUTTONDBLCLK, 15, 15);
    Mouse(WM_LBUTTONUP, 15, 15);
    EXPECT_EQ(probe->Events, QStringList({"enter", "click", "dblclick"}));
}

// (25, 25) lies in both probes: below spans 10 to 30 and above spans 20 to 40. The move's enter
// went to above, which is cleared before the click.
TEST_F(ControlTest, TopmostEnabledVisibleControlGetsTheMouse) {
    Probe* below = AddProbe(Bounds(10, 10, 20, 20));
    Probe* above = AddProbe(Bounds(20, 20, 20, 20));
    Mouse(WM_MOUSEMOVE, 25, 25);
    above->Events.clear();
    Mouse(WM_LBUTTONDOWN, 25, 25);
    Mouse(WM_LBUTTONUP, 25, 25);
    EXPECT_TRUE(below->Events.isEmpty());
    EXPECT_EQ(above->Events, QStringList({"click"}));

    above->Events.clear();
    // A disabled control takes no clicks, so the click goes to the enabled control beneath it.
    above->SetEnabled(false);
    Mouse(WM_LBUTTONDOWN, 25, 25);
    Mouse(WM_LBUTTONUP, 25, 25);
    EXPECT_EQ(below->Events, QStringList({"click"}));
    EXPECT_TRUE(above->Events.isEmpty()); // still the one under the mouse, but it takes no clicks

    below->Events.clear();
    above->SetEnabled(true);
    below->BringToFront(); // raised under the still cursor: the mouse is in it at once
    EXPECT_EQ(below->Events, QStringList({"enter"}));
    EXPECT_EQ(above->Events, QStringList({"leave"}));
    Mouse(WM_LBUTTONDOWN, 25, 25);
    Mouse(WM_LBUTTONUP, 25, 25);
    EXPECT_EQ(below->Events, QStringList({"enter", "click"}));
}

// a spans x 0 to 10 and b spans 20 to 30. Two moves inside a give a single enter. The move to 25
// leaves a and enters b, and leaving the panel's window gives b its leave.
TEST_F(ControlTest, MovingBetweenControlsLeavesOneAndEntersTheOther) {
    Probe* a = AddProbe(Bounds(0, 0, 10, 10));
    Probe* b = AddProbe(Bounds(20, 0, 10, 10));
    Mouse(WM_MOUSEMOVE, 5, 5);
    Mouse(WM_MOUSEMOVE, 6, 5);
    Mouse(WM_MOUSEMOVE, 25, 5);
    BackendProbe::LeaveWindow(Panel);
    EXPECT_EQ(a->Events, QStringList({"enter", "leave"}));
    EXPECT_EQ(b->Events, QStringList({"enter", "leave"}));
}

struct AnchorCase {
    const char* Name;
    TAnchors Anchors;
    TRect After; // the child starts at (10, 10, 50, 20) in a 200 x 100 panel that grows by 40 x 30
};

class ControlAnchors : public ControlTest, public ::testing::WithParamInterface<AnchorCase> {};

// The panel grows from 200 x 100 to 240 x 130, that is by 40 x 30. With right and bottom anchors,
// the child moves by that amount to (50, 40). With all four anchors, it grows to 90 x 50.
TEST_P(ControlAnchors, ChildFollowsItsAnchoredSides) {
    auto* child = new TCustomPanel(Form.get());
    child->SetParent(Panel);
    child->SetBounds(10, 10, 50, 20);
    child->SetAnchors(GetParam().Anchors);
    Panel->SetBounds(0, 0, 240, 130);
    EXPECT_EQ(child->BoundsRect(), GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlAnchors,
    ::testing::Values(
        AnchorCase{"LeftTop", TAnchors(akLeft) | akTop, Bounds(10, 10, 50, 20)},
        AnchorCase{"AllFour", TAnchors(akLeft) | akTop | akRight | akBottom,
                   Bounds(10, 10, 90, 50)},
        AnchorCase{"RightBottom", TAnchors(akRight) | akBottom, Bounds(50, 40, 50, 20)},
        AnchorCase{"LeftRightTop", TAnchors(akLeft) | akRight | akTop, Bounds(10, 10, 90, 20)},
        // Centre (35, 20) of 200 x 100 stays at the same fraction: (42, 26) of 240 x 130.
        AnchorCase{"Neither", TAnchors(), Bounds(17, 16, 50, 20)}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return info.param.Name; });

TEST_F(ControlTest, UnanchoredChildKeepsItsCentreThroughASeriesOfResizes) {
    auto* child = new TCustomPanel(Form.get());
    child->SetParent(Panel);
    child->SetBounds(10, 10, 50, 20);
    child->SetAnchors(TAnchors());
    // Grown a pixel at a time, each step too small to move a centre kept by halved deltas.
    for (int width = 201; width <= 210; ++width) {
        Panel->SetBounds(0, 0, width, 100);
        const double centre = 35.0 * width / 200.0; // the centre's fraction is 35 / 200
        EXPECT_LE(std::abs(child->Left() + 25 - centre), 0.5) << "at width " << width;
    }
    Panel->SetBounds(0, 0, 200, 100);
    // Back at width 200, the child is exactly where it started, so its position comes from the
    // original proportion rather than piling up over the steps.
    EXPECT_EQ(child->BoundsRect(), Bounds(10, 10, 50, 20));
    Panel->SetBounds(0, 0, 517, 100);
    EXPECT_EQ(child->Left(), 65); // 35 * 517 / 200 = 90.475, rounded 90, less half of 50
}

// The top panel keeps its height of 30 across the full width, and the alClient panel takes the
// remaining 100 - 30 = 70. After the resize to 300 x 200, the rest becomes 200 - 30 = 170.
TEST_F(ControlTest, AlignedChildrenShareTheClientArea) {
    auto* top = new TCustomPanel(Form.get());
    top->SetParent(Panel);
    top->SetHeight(30);
    top->SetAlign(alTop);
    auto* rest = new TCustomPanel(Form.get());
    rest->SetParent(Panel);
    rest->SetAlign(alClient);
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 200, 30));
    EXPECT_EQ(rest->BoundsRect(), Bounds(0, 30, 200, 70));
    Panel->SetBounds(0, 0, 300, 200);
    EXPECT_EQ(rest->BoundsRect(), Bounds(0, 30, 300, 170));
}

// Red spans 10 to 30 and blue spans 20 to 40. At (25, 25) the later-added blue is on top, and (45,
// 45) is outside both. BringToFront puts red on top there, and hiding red exposes the panel
// beneath it.
TEST_F(ControlTest, GraphicChildrenPaintAfterTheParentInZOrder) {
    struct Filler : TGraphicControl {
        TColor Fill;
        Filler(TComponent* owner, TColor fill) : TGraphicControl(owner), Fill(fill) {}
        void Paint() override {
            // The brush colour is set before FillRect, which fills the rectangle with the brush.
            Canvas()->Brush.Color = Fill;
            Canvas()->FillRect(ClientRect());
        }
    };
    auto* red = new Filler(Form.get(), clRed);
    red->SetParent(Panel);
    red->SetBounds(10, 10, 20, 20);
    auto* blue = new Filler(Form.get(), clBlue);
    blue->SetParent(Panel);
    blue->SetBounds(20, 20, 20, 20);
    QImage image = BackendProbe::Grab(Panel);
    EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(25, 25), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(45, 45), QColor(240, 240, 240)); // the panel's face
    red->BringToFront();
    image = BackendProbe::Grab(Panel);
    EXPECT_EQ(image.pixelColor(25, 25), QColor(255, 0, 0));
    red->Hide();
    image = BackendProbe::Grab(Panel);
    EXPECT_EQ(image.pixelColor(15, 15), QColor(240, 240, 240));
}

namespace {
class PaintCounter : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int Paints = 0;

protected:
    // Only counts paints; it draws nothing.
    void Paint() override { ++Paints; }
};
} // namespace

// As with a paint still queued, a form just shown keeps the loop from being idle until it has
// been painted: the window shows up before the idle work.
TEST(TApplication, IdleWaitsForTheFirstPaintOfAFormJustShown) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 120, 80);
    auto* counter = new PaintCounter(&form);
    counter->SetParent(&form);
    counter->SetBounds(0, 0, 50, 50);
    int paintsAtFirstIdle = -1;
    QEventLoop loop;
    // The handler clears itself and quits the local loop, so only the first idle is recorded.
    Application->OnIdle = [&](TObject*, bool&) {
        paintsAtFirstIdle = counter->Paints;
        Application->OnIdle = nullptr;
        loop.quit();
    };
    form.Show();
    // A 3-second timer ends the loop if no idle arrives. paintsAtFirstIdle then stays -1, and the
    // check fails.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    // Cleared again, in case the timer ended the loop before the handler ran.
    Application->OnIdle = nullptr;
    EXPECT_GE(paintsAtFirstIdle, 1);
    form.Hide();
}

// Each idle call gets the application as sender and done preset to true. The 20 ms timer bounds
// the loop.
TEST(TApplication, CallsOnIdleWhenTheLoopIsAboutToWait) {
    int idles = 0;
    Application->OnIdle = [&](TObject* sender, bool& done) {
        EXPECT_EQ(sender, Application);
        EXPECT_TRUE(done);
        ++idles;
    };
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    Application->OnIdle = nullptr;
    EXPECT_GE(idles, 1);
}
