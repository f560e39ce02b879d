#pragma once

#include "framework/com/ComObject.h"
#include "sdk/RealTime.h"

namespace NEthernetIG {

/// The owner of a KTimer.
struct ISocketTimerSink {
    virtual void OnTimer(uint64_t cookie) = 0;

protected:
    ~ISocketTimerSink() = default;
};

/// One of the host's timers, whose firings go to an owner inside the module.
class KTimer : public KComObject<ITimerSink> {
public:
    static constexpr GUID kClassId = MakeGuid("BB8F1ECE-4DB6-439F-9122-08E87D5E932D");

    enum class Mode { Once, Periodic };

    /// Replaces the host's timer with a new one, which is silent until SetPeriod. Nothing without a host object.
    void Start(IUnknown* hostObject, ISocketTimerSink& sink, uint64_t cookie = 0);
    void Stop();
    bool IsStarted() const { return static_cast<bool>(mHostTimer); }

    /// Arms a started timer, counting from now.
    void SetPeriod(uint32_t milliseconds, Mode mode);

    HRESULT OnTimer() override;

private:
    ~KTimer() override { Stop(); }

    KComPtr<IHostTimer> mHostTimer;
    ISocketTimerSink* mSink = nullptr;
    uint64_t mCookie = 0;
};

} // namespace NEthernetIG
