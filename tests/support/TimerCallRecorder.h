#pragma once
// Records every SetTimer and KillTimer call of the program while it lives; the timers
// themselves run as ever.

#include "system/SystemCalls.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

class TimerCallRecorder {
public:
    // Then, if given, runs at each call, before it is carried out: the moment of the call
    // can be looked at there.
    explicit TimerCallRecorder(std::function<void(const TTimerCall&)> Then = nullptr)
        : FThen(std::move(Then)) {
        SetTimerCallHookForTesting([this](const TTimerCall& Call) {
            Calls.push_back(Call);
            if (FThen) {
                FThen(Call);
            }
        });
    }
    ~TimerCallRecorder() { SetTimerCallHookForTesting(nullptr); }
    TimerCallRecorder(const TimerCallRecorder&) = delete;
    TimerCallRecorder& operator=(const TimerCallRecorder&) = delete;

    std::vector<TTimerCall> Of(TTimerCall::TKind Kind) const {
        std::vector<TTimerCall> calls;
        std::copy_if(Calls.begin(), Calls.end(), std::back_inserter(calls),
                     [Kind](const TTimerCall& Call) { return Call.Kind == Kind; });
        return calls;
    }

    std::vector<TTimerCall> Calls;

private:
    std::function<void(const TTimerCall&)> FThen;
};
