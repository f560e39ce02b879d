#include "ethernetig/model/EIGPublisher.h"

namespace NEthernetIG {

void KEIGPublisher::Subscribe(IObserver* observer, Event mask)
{
    if (observer)
        mMasks[observer] |= static_cast<uint32_t>(mask);
}

void KEIGPublisher::Notify(Event event)
{
    // No iterator is kept across a call: a window that reloads may subscribe and unsubscribe.
    for (auto next = mMasks.begin(); next != mMasks.end();) {
        const auto [observer, mask] = *next;
        if (mask & static_cast<uint32_t>(event))
            observer->OnNotify(*this);
        next = mMasks.upper_bound(observer);
    }
}

} // namespace NEthernetIG
