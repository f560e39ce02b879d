#include "host/core/system/Sleeper.h"

#include <mmsystem.h>

#include <algorithm>

// The one call that sleeps for less than a millisecond. Windows' headers don't declare it.
extern "C" LONG NTAPI NtDelayExecution(BOOLEAN alertable, const LARGE_INTEGER* interval);

namespace NHost {
namespace {

using namespace std::chrono_literals;
using KSystemTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr UINT kSchedulerPeriodMs = 1;
constexpr KTime kPreciseStretch = 2ms;
constexpr KTime kLongestSleep = 1h;

} // namespace

KSleeper::KSleeper() : mSignal(CreateEventW(nullptr, FALSE, FALSE, nullptr))
{
    timeBeginPeriod(kSchedulerPeriodMs);
}

KSleeper::~KSleeper()
{
    timeEndPeriod(kSchedulerPeriodMs);
}

void KSleeper::Sleep(KTime duration, WakeOn wakeOn) const
{
    const auto coarse =
        std::chrono::floor<std::chrono::milliseconds>(std::min(duration, kLongestSleep) - kPreciseStretch);
    const auto timeout = static_cast<DWORD>(coarse.count());
    HANDLE signal = mSignal.get();
    if (coarse <= 0ms)
        SleepPrecisely(duration);
    else if (wakeOn == WakeOn::Signal)
        WaitForSignal(timeout);
    else
        MsgWaitForMultipleObjectsEx(1, &signal, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void KSleeper::WaitForSignal(DWORD milliseconds) const
{
    AcquireSRWLockExclusive(&mLock);
    if (!mSignalled)
        SleepConditionVariableSRW(&mCondition, &mLock, milliseconds, 0);
    mSignalled = false;
    ReleaseSRWLockExclusive(&mLock);
}

void KSleeper::Wake() const
{
    AcquireSRWLockExclusive(&mLock);
    mSignalled = true;
    ReleaseSRWLockExclusive(&mLock);
    WakeConditionVariable(&mCondition);
    SetEvent(mSignal.get());
}

void KSleeper::SleepPrecisely(KTime duration)
{
    if (duration <= KTime::zero())
        return;
    // A negative interval counts from now.
    const LARGE_INTEGER interval{.QuadPart = -std::chrono::ceil<KSystemTicks>(duration).count()};
    NtDelayExecution(FALSE, &interval);
}

} // namespace NHost
