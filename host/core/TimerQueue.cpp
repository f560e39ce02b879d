#include "host/core/TimerQueue.h"

#include "framework/com/ComObject.h"

#include <algorithm>

namespace NHost {

/// Keeps one node of the schedule for all its life, so that arming it allocates nothing.
class KTimerQueue::KTimer : public KComObject<IHostTimer> {
public:
    KTimer(KTimerQueue& queue, ITimerSink& sink)
        : mQueue(queue), mSink(sink), mIdleNode(queue.mArmed.extract(queue.mArmed.emplace(KTime::zero(), this)))
    {
    }
    ~KTimer() override { Disarm(); }

    HRESULT SetPeriod(uint32_t milliseconds, BOOL periodic) override
    {
        const KTime delay = std::chrono::milliseconds(std::max(milliseconds, 1U));
        mCycle = periodic ? delay : KTime::zero();
        Arm(mQueue.mClock.Now() + delay);
        return S_OK;
    }

    HRESULT Stop() override
    {
        Disarm();
        return S_OK;
    }

    void Fire(KTime now)
    {
        if (mCycle == KTime::zero()) {
            Disarm();
        } else {
            const KTime deadline = mPlace->first;
            const int64_t dropped = std::max<int64_t>((now - kCatchUpLimit - deadline) / mCycle, 0);
            mQueue.mDroppedFirings += dropped;
            Arm(deadline + (dropped + 1) * mCycle);
        }
        // Last, because the sink may release this timer.
        mSink.OnTimer();
    }

private:
    void Arm(KTime deadline)
    {
        Disarm();
        mIdleNode.key() = deadline;
        mPlace = mQueue.mArmed.insert(std::move(mIdleNode));
    }

    void Disarm()
    {
        if (mIdleNode.empty())
            mIdleNode = mQueue.mArmed.extract(mPlace);
    }

    KTimerQueue& mQueue;
    ITimerSink& mSink;
    /// Zero for a timer that fires once.
    KTime mCycle{};
    /// Empty while the timer is armed: the node is then in the schedule, at mPlace.
    KSchedule::node_type mIdleNode;
    KSchedule::iterator mPlace;
};

KComPtr<IHostTimer> KTimerQueue::CreateTimer(ITimerSink& sink)
{
    return MakeCom<KTimer>(*this, sink);
}

bool KTimerQueue::FireNext(KTime now)
{
    if (NextDeadline() > now)
        return false;
    mArmed.begin()->second->Fire(now);
    return true;
}

void KTimerQueue::Reset()
{
    while (!mArmed.empty())
        mArmed.begin()->second->Stop();
    mDroppedFirings = 0;
}

} // namespace NHost
