#include "ethernetig/net/Timer.h"

#include "framework/com/Boundary.h"

namespace NEthernetIG {

void KTimer::Start(IUnknown* hostObject, ISocketTimerSink& sink, uint64_t cookie)
{
    const auto host = Query<IRTObject>(hostObject);
    if (!host)
        return;
    Stop();
    if (FAILED(host->CreateTimer(mHostTimer.Put(), this)))
        return;
    mSink = &sink;
    mCookie = cookie;
}

void KTimer::Stop()
{
    if (const auto hostTimer = std::move(mHostTimer))
        hostTimer->Stop();
}

void KTimer::SetPeriod(uint32_t milliseconds, Mode mode)
{
    if (mHostTimer)
        mHostTimer->SetPeriod(milliseconds, mode == Mode::Periodic);
}

HRESULT KTimer::OnTimer()
{
    return mSink ? Boundary([&] { mSink->OnTimer(mCookie); }) : S_FALSE;
}

} // namespace NEthernetIG
