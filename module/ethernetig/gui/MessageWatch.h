#pragma once

#include "ethernetig/model/IEIGMessage.h"

namespace NEthernetIG::NGUI {

/// Holds a message, or none, and keeps an observer subscribed to it for just that long.
class KMessageWatch {
public:
    KMessageWatch(IObserver& observer, Event mask) : mObserver(observer), mMask(mask) {}
    KMessageWatch(const KMessageWatch&) = delete;
    KMessageWatch& operator=(const KMessageWatch&) = delete;
    ~KMessageWatch() { Set(nullptr); }

    IEIGMessage* Get() const { return mMessage.Get(); }

    void Set(IEIGMessage* message)
    {
        if (mMessage)
            mMessage->Unsubscribe(&mObserver);
        mMessage = message;
        if (mMessage)
            mMessage->Subscribe(&mObserver, mMask);
    }

private:
    IObserver& mObserver;
    Event mMask;
    KRef<IEIGMessage> mMessage;
};

} // namespace NEthernetIG::NGUI
