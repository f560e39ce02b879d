#include "framework/com/ComObject.h"
#include "host/core/TimerQueue.h"
#include "tests/support/SteppedClock.h"

#include <gtest/gtest.h>

#include <functional>

using namespace NHost;
using namespace std::chrono_literals;

namespace {

struct KSink : KComObject<ITimerSink> {
    HRESULT OnTimer() override
    {
        ++firings;
        action();
        return S_OK;
    }

    KComPtr<IHostTimer> timer;
    int firings = 0;
    std::function<void()> action = [] {};
};

struct Timers : testing::Test {
    KComPtr<KSink> Arm(uint32_t milliseconds, bool periodic)
    {
        auto sink = MakeCom<KSink>();
        sink->timer = queue.CreateTimer(*sink);
        sink->timer->SetPeriod(milliseconds, periodic);
        return sink;
    }

    void WakeAfter(KTime sleep)
    {
        clock.Step(sleep);
        while (queue.FireNext(clock.Now())) {
        }
    }

    KSteppedClock clock;
    KTimerQueue queue{clock};
};

} // namespace

TEST_F(Timers, KeepTheirCycleHoweverLateTheyAreServed)
{
    const auto cyclic = Arm(10, true);
    const auto once = Arm(10, false);
    const auto zero = Arm(0, true);
    for (int wake = 0; wake < 1000; ++wake)
        WakeAfter(7ms);

    EXPECT_EQ(cyclic->firings, 700);
    EXPECT_EQ(once->firings, 1);
    EXPECT_EQ(zero->firings, 7000);
    EXPECT_EQ(queue.DroppedFirings(), 0U);
}

TEST_F(Timers, MakeUpATenthOfASecondAfterAStallAndCountTheRest)
{
    const auto cyclic = Arm(1, true);
    const auto once = Arm(1, false);
    WakeAfter(1000ms);

    EXPECT_EQ(cyclic->firings, 101);
    EXPECT_EQ(queue.DroppedFirings(), 899U);
    EXPECT_EQ(once->firings, 1);
    EXPECT_EQ(queue.NextDeadline(), 1001ms);
}

TEST_F(Timers, MayBeStoppedRearmedAndReleasedFromInsideASink)
{
    const auto releasing = Arm(5, true);
    const auto released = Arm(5, true);
    const auto stopping = Arm(5, true);
    const auto rearming = Arm(5, true);
    releasing->action = [&] { releasing->timer = released->timer = nullptr; };
    stopping->action = [&] { stopping->timer->Stop(); };
    rearming->action = [&] { rearming->timer->SetPeriod(50, FALSE); };
    WakeAfter(20ms);

    EXPECT_EQ(releasing->firings, 1);
    EXPECT_EQ(released->firings, 0);
    EXPECT_EQ(stopping->firings, 1);
    EXPECT_EQ(rearming->firings, 1);
    EXPECT_EQ(queue.NextDeadline(), 70ms);
}
