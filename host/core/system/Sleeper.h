#pragma once

#include "host/core/system/Clock.h"
#include "host/core/system/Handle.h"

namespace NHost {

/// Where the window thread rests between deadlines.
class KSleeper {
public:
    enum class WakeOn { Signal, SignalOrMessage };

    KSleeper();
    KSleeper(const KSleeper&) = delete;
    KSleeper& operator=(const KSleeper&) = delete;
    ~KSleeper();

    /// Sleeps for that time at most. A wait that can be woken overshoots by a millisecond or so; so a long sleep ends
    /// early, and the short rest, when the caller comes back for it, is precise and can't be woken.
    void Sleep(KTime duration, WakeOn wakeOn) const;

    /// Ends the current sleep, or the next one. Any thread may call it.
    void Wake() const;

    static void SleepPrecisely(KTime duration);

private:
    void WaitForSignal(DWORD milliseconds) const;

    /// The signal has two forms. Only an event can be waited for together with messages; but under Wine that takes a
    /// round trip to the server, which would double what an idle measurement costs.
    KHandle mSignal;
    mutable SRWLOCK mLock = SRWLOCK_INIT;
    mutable CONDITION_VARIABLE mCondition = CONDITION_VARIABLE_INIT;
    mutable bool mSignalled = false;
};

} // namespace NHost
