/*
 * Keeps frame n in slot n modulo the capacity, where it overwrites the frame one full round older.
 */
#include "host/app/gui/TraceRing.h"

#include <algorithm>

namespace NHost {

const KTraceRing::KEntry* KTraceRing::Find(uint64_t number) const
{
    return number >= First() && number < mEnd ? &mSlots[number % mSlots.size()] : nullptr;
}

void KTraceRing::OnFrame(const KFrame& frame)
{
    KSlot& slot = mSlots[mEnd++ % mSlots.size()];
    const size_t kept = std::min(frame.bytes.size(), kKeptBytes);
    std::copy_n(frame.bytes.begin(), kept, slot.bytes.begin());
    slot.frame = frame;
    // The assignment took over a view of the caller's bytes, so it is pointed at the slot's copy.
    slot.frame.bytes = {slot.bytes.data(), kept};
    slot.wholeLength = frame.bytes.size();
}

} // namespace NHost
