#pragma once

#include "framework/com/ComPtr.h"
#include "host/core/system/Clock.h"
#include "sdk/RealTime.h"

#include <map>

namespace NHost {

/// The blocks' timers, in the order in which they are due. Deadlines are absolute, so a cycle doesn't drift.
class KTimerQueue {
public:
    /// After a stall, firings are made up when they are at most this late.
    static constexpr KTime kCatchUpLimit = std::chrono::milliseconds(100);

    explicit KTimerQueue(const KIClock& clock) : mClock(clock) {}
    KTimerQueue(const KTimerQueue&) = delete;
    KTimerQueue& operator=(const KTimerQueue&) = delete;
    ~KTimerQueue() { Reset(); }

    KComPtr<IHostTimer> CreateTimer(ITimerSink& sink);

    /// KTime::max() when no timer is armed.
    KTime NextDeadline() const { return mArmed.empty() ? KTime::max() : mArmed.begin()->first; }
    /// Fires the first timer that is due at that time; false when there is none.
    bool FireNext(KTime now);

    uint64_t DroppedFirings() const { return mDroppedFirings; }
    /// Stops every timer, and forgets the dropped firings.
    void Reset();

private:
    class KTimer;
    /// Timers with equal deadlines fire in the order in which they were armed.
    using KSchedule = std::multimap<KTime, KTimer*>;

    const KIClock& mClock;
    KSchedule mArmed;
    uint64_t mDroppedFirings = 0;
};

} // namespace NHost
