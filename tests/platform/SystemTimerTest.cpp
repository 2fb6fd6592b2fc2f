// Timers on the user-interface thread with the classic meaning (SetTimer and KillTimer on a
// hidden window, WM_TIMER to its method), and the idle event that may replace itself.

#include "TestSupport.h"
#include "system/SystemCalls.h"
#include "system/TApplication.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Restores an unlimited number of timers when a test ends.
struct TimerCapacity {
    explicit TimerCapacity(int Capacity) { SetTimerCapacityForTesting(Capacity); }
    ~TimerCapacity() { SetTimerCapacityForTesting(-1); }
};

} // namespace

TEST(SystemTimer, DeliversTimerMessagesWithTheirIdentifierUntilKilled) {
    std::vector<std::intptr_t> ticks;
    HWND window = AllocateHWnd([&](TMessage& Message) {
        if (Message.Msg == WM_TIMER) {
            ticks.push_back(Message.WParam);
        }
    });
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(SetTimer(window, 7, 30), 7u);
    ASSERT_TRUE(WaitUntil([&] { return ticks.size() >= 2; }));
    EXPECT_GE(clock.elapsed(), 55); // two periods of 30 ms, with a little slack for rounding
    EXPECT_EQ(ticks.front(), 7);
    EXPECT_TRUE(KillTimer(window, 7));
    const std::size_t count = ticks.size();
    RunEventLoopFor(100);
    EXPECT_EQ(ticks.size(), count);
    EXPECT_FALSE(KillTimer(window, 7));
    DeallocateHWnd(window);
}

TEST(SystemTimer, RefusalReturnsZero) {
    const TimerCapacity none(0);
    HWND window = AllocateHWnd([](TMessage&) {});
    EXPECT_EQ(SetTimer(window, 1, 100), 0u);
    DeallocateHWnd(window);
}

TEST(SystemTimer, ErrorInTheMethodGoesToTheApplication) {
    std::vector<std::string> reported;
    const TExceptionEvent keep = Application->OnException;
    Application->OnException = [&](TObject*, const std::exception& E) {
        reported.emplace_back(E.what());
    };
    HWND window = AllocateHWnd([&](TMessage&) { throw std::runtime_error("tick failed"); });
    SetTimer(window, 1, 10);
    EXPECT_TRUE(WaitUntil([&] { return !reported.empty(); }));
    KillTimer(window, 1);
    DeallocateHWnd(window);
    Application->OnException = keep;
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), "tick failed");
}

TEST(ApplicationIdle, HandlerMayClearOrReplaceItself) {
    int first = 0;
    int second = 0;
    Application->OnIdle = [&](TObject*, bool&) {
        ++first;
        // Replacing the handler destroys the function that is running: it must still return.
        Application->OnIdle = [&](TObject*, bool&) {
            ++second;
            Application->OnIdle = nullptr;
        };
    };
    RunEventLoopFor(100);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(static_cast<bool>(Application->OnIdle));
}
