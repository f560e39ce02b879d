#include "host/core/Measurement.h"

#include "framework/com/Boundary.h"
#include "framework/com/ComObject.h"

#include <algorithm>

namespace NHost {
namespace {

/// Blocks that answer each other without end must not keep the timers from firing.
constexpr int kDeliveryRounds = 16;

/// The two sender interfaces have the same operation, so each needs a class of its own to tell them apart.
template <class Interface, BusType Bus>
class KFrameSender : public Interface {
public:
    HRESULT Send(uint32_t channel, uint32_t length, const uint8_t* bytes) final
    {
        return bytes ? SendOn({Bus, channel}, {bytes, length}) : E_POINTER;
    }

private:
    virtual HRESULT SendOn(KChannelId channel, std::span<const uint8_t> bytes) = 0;
};

/// Each client gets one of its own, which is how the network knows who sent a frame.
class KRealTimeObject : public KComObject<IRTObject, KFrameSender<IEthernetFrameSender, BusType::Ethernet>,
                                          KFrameSender<IWlanFrameSender, BusType::Wlan>> {
public:
    KRealTimeObject(KMeasurement& measurement, IRTClient& client)
        : mMeasurement(measurement), mClient(Query<IUnknown>(&client).Get())
    {
    }

    HRESULT CreateTimer(IHostTimer** timer, ITimerSink* sink) override
    {
        return Boundary([&] { return sink ? HandOut(mMeasurement.Timers().CreateTimer(*sink), timer) : E_POINTER; });
    }

    // Every block gets its channel's frames through IEthernetPacketEvents, so the host has no use for the adapter.
    HRESULT AttachAdapter(NINET::IAdapterContext*, uint32_t, uint32_t) override { return S_OK; }

private:
    HRESULT SendOn(KChannelId channel, std::span<const uint8_t> bytes) override
    {
        return Boundary([&] {
            return mMeasurement.CanSend() && mMeasurement.Network().Send(channel, mClient, bytes) ? S_OK : E_FAIL;
        });
    }

    KMeasurement& mMeasurement;
    const IUnknown* mClient;
};

} // namespace

KMeasurement::KMeasurement(const KIClock& clock, KNetwork::KIReceiver& receiver)
    : mStopwatch(clock), mNetwork(mStopwatch, receiver)
{
}

void KMeasurement::AddClient(IRTClient& client)
{
    RemoveClient(client);
    mClients.emplace_back(&client);
}

bool KMeasurement::RemoveClient(IRTClient& client)
{
    return std::erase(mClients, KComPtr<IRTClient>(&client)) != 0;
}

void KMeasurement::Start()
{
    if (mState != State::Stopped)
        return;
    mStopwatch.Reset();
    mTimers.Reset();
    mNetwork.Reset();
    mState = State::Running;

    mStartedClients = mClients;
    for (const auto& client : mStartedClients)
        client->SetRTObject(MakeCom<KRealTimeObject>(*this, *client)->Unknown());
    for (const auto& client : mStartedClients)
        client->OnMeasurementStart();
    mStopwatch.Start();
}

void KMeasurement::Stop()
{
    if (mState != State::Running)
        return;
    mState = State::Stopping;
    for (const auto& client : mStartedClients)
        client->OnMeasurementStop();
    for (const auto& client : mStartedClients)
        client->ReleaseRTObject();
    mStartedClients.clear();
    mState = State::Stopped;
    mNetwork.FlushObservers();
}

KTime KMeasurement::NextDeadline() const
{
    if (!IsRunning())
        return KTime::max();
    return mNetwork.HasWaitingFrames() ? Now() : mTimers.NextDeadline();
}

void KMeasurement::Poll(KTime limit)
{
    if (!IsRunning())
        return;
    mNetwork.PollAdapters();
    const KTime now = std::min(Now(), limit);
    do
        DeliverFrames();
    while (mTimers.FireNext(now));
    mNetwork.FlushObservers();
}

void KMeasurement::DeliverFrames()
{
    for (int round = 0; round < kDeliveryRounds && mNetwork.HasWaitingFrames(); ++round)
        mNetwork.Deliver();
}

} // namespace NHost
