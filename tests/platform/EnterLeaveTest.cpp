// Mouse enter and leave as the classic platform sends them: each control hears its own
// notifications; its parent hears them relayed with the child as LParam, up to the form; and
// they follow controls that move, hide or rise under a still cursor.

#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "controls/TGraphicControl.h"

#include <QCursor>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records every enter and leave it hears as "enter:<who>" / "leave:<who>", where <who> is the
// child named by LParam, or "self" for its own.
template <class Base> class Recorder : public Base {
public:
    using Base::Base;
    QStringList* Log = nullptr;
    std::intptr_t LastWParam = -1;

    void WndProc(TMessage& Message) override {
        if (Message.Msg == CM_MOUSEENTER || Message.Msg == CM_MOUSELEAVE) {
            const auto* child = reinterpret_cast<TComponent*>(Message.LParam);
            const QString who = child != nullptr ? child->Name() : QStringLiteral("self");
            Log->append(this->Name() + u':' +
                        (Message.Msg == CM_MOUSEENTER ? QStringLiteral("enter:")
                                                      : QStringLiteral("leave:")) +
                        who);
            LastWParam = Message.WParam;
        }
        Base::WndProc(Message);
    }
};

using RecordingForm = Recorder<TForm>;
using RecordingPanel = Recorder<TCustomPanel>;
using RecordingGraphic = Recorder<TGraphicControl>;

class EnterLeaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<RecordingForm>(nullptr);
        Form->SetName(QStringLiteral("Form"));
        Form->Log = &Log;
        Form->SetBounds(100, 100, 300, 200);
        Panel = new RecordingPanel(Form.get());
        Panel->SetName(QStringLiteral("Panel"));
        Panel->Log = &Log;
        Panel->SetParent(Form.get());
        Panel->SetBounds(10, 10, 200, 100);
        First = AddGraphic(QStringLiteral("First"), Bounds(10, 10, 30, 30));
        Second = AddGraphic(QStringLiteral("Second"), Bounds(100, 10, 30, 30));
        Form->Show();
        ASSERT_TRUE(WaitUntil([&] { return Form->Showing(); }));
    }

    RecordingGraphic* AddGraphic(const QString& Name, const TRect& Bounds) {
        auto* g = new RecordingGraphic(Form.get());
        g->SetName(Name);
        g->Log = &Log;
        g->SetParent(Panel);
        g->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
        return g;
    }

    // Puts the cursor at a point of the panel and reports the move as the widget would.
    void MoveTo(int X, int Y) {
        QCursor::setPos(Panel->ClientToScreen(TPoint(X, Y)));
        BackendProbe::Mouse(Panel, WM_MOUSEMOVE, 0, TPoint(X, Y));
    }

    QStringList Log;
    std::unique_ptr<RecordingForm> Form;
    RecordingPanel* Panel = nullptr;   // owned by Form
    RecordingGraphic* First = nullptr; // owned by Form
    RecordingGraphic* Second = nullptr;
};

} // namespace

TEST_F(EnterLeaveTest, ParentsHearTheirChildrenEnterAndLeave) {
    MoveTo(20, 20);
    EXPECT_EQ(Log, QStringList({"First:enter:self", "Panel:enter:First", "Form:enter:Panel"}));
    Log.clear();
    MoveTo(110, 20);
    EXPECT_EQ(Log, QStringList({"First:leave:self", "Panel:leave:First", "Form:leave:Panel",
                                "Second:enter:self", "Panel:enter:Second", "Form:enter:Panel"}));
}

TEST_F(EnterLeaveTest, PanelLeavingItsWindowLeavesItsChildFirst) {
    MoveTo(20, 20);
    Log.clear();
    BackendProbe::LeaveWindow(Panel);
    EXPECT_EQ(Log, QStringList({"First:leave:self", "Panel:leave:First", "Form:leave:Panel",
                                "Panel:leave:self", "Form:leave:Panel"}));
}

TEST_F(EnterLeaveTest, PerformDeliversWParamAsGiven) {
    First->Perform(CM_MOUSEENTER, 1, 0);
    EXPECT_EQ(First->LastWParam, 1);
    // The relay to the parent is the platform's own and carries 0.
    EXPECT_EQ(Panel->LastWParam, 0);
}

struct StillCursorCase {
    const char* Name;
    std::function<void(RecordingGraphic* First, RecordingGraphic* Second)> Change;
    QStringList Expected;
};

class EnterLeaveUnderStillCursor : public EnterLeaveTest,
                                   public ::testing::WithParamInterface<StillCursorCase> {};

// Under a still cursor the control beneath is worked out where the window last heard of the
// mouse: a move that it has not heard of yet is handled when it comes, in its order.
TEST_F(EnterLeaveTest, AStillCursorIsWhereTheWindowLastHeardOfIt) {
    MoveTo(20, 20);
    QCursor::setPos(Panel->ClientToScreen(TPoint(110, 20))); // over Second, not reported yet
    Log.clear();
    First->SetLeft(150);
    QStringList own;
    for (const QString& entry : Log) {
        if (entry.endsWith(QLatin1String(":self"))) {
            own.append(entry);
        }
    }
    EXPECT_EQ(own, QStringList({"First:leave:self"}));
}

TEST_P(EnterLeaveUnderStillCursor, NotificationsFollowTheChange) {
    MoveTo(20, 20);
    Log.clear();
    GetParam().Change(First, Second);
    QStringList own;
    for (const QString& entry : Log) {
        if (entry.endsWith(QLatin1String(":self"))) {
            own.append(entry);
        }
    }
    EXPECT_EQ(own, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnterLeaveUnderStillCursor,
    ::testing::Values(
        StillCursorCase{"Hidden", [](auto* first, auto*) { first->Hide(); }, {"First:leave:self"}},
        StillCursorCase{
            "MovedAway", [](auto* first, auto*) { first->SetLeft(150); }, {"First:leave:self"}},
        StillCursorCase{"OtherMovedUnderIt",
                        [](auto*, auto* second) { second->SetLeft(5); },
                        {"First:leave:self", "Second:enter:self"}},
        StillCursorCase{"OtherRaisedAboveIt",
                        [](auto*, auto* second) {
                            second->SendToBack();
                            second->SetLeft(5); // beneath First: nothing changes yet
                            second->BringToFront();
                        },
                        {"First:leave:self", "Second:enter:self"}},
        StillCursorCase{"ShownAgain",
                        [](auto* first, auto*) {
                            first->Hide();
                            first->Show();
                        },
                        {"First:leave:self", "First:enter:self"}}),
    [](const ::testing::TestParamInfo<StillCursorCase>& info) { return info.param.Name; });

TEST_F(EnterLeaveTest, WindowedChildMovedUnderTheCursorHearsEnter) {
    MoveTo(150, 80);
    Log.clear();
    auto* inner = new RecordingPanel(Form.get());
    inner->SetName(QStringLiteral("Inner"));
    inner->Log = &Log;
    inner->SetParent(Panel);
    inner->SetBounds(0, 0, 20, 20);
    ProcessEvents();
    Log.clear();
    inner->SetBounds(140, 70, 20, 20);
    EXPECT_TRUE(WaitUntil([&] { return Log.contains(QStringLiteral("Inner:enter:self")); }));
    inner->Hide();
    EXPECT_TRUE(WaitUntil([&] { return Log.contains(QStringLiteral("Inner:leave:self")); }));
}
