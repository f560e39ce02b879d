#include "host/core/network/Network.h"

namespace NHost {

void KNetwork::Join(KChannelId channel, std::unique_ptr<KIAdapter> adapter)
{
    mAdapters[channel] = std::move(adapter);
}

void KNetwork::FlushObservers()
{
    for (KIFrameObserver* observer : mObservers)
        observer->Flush();
}

/// The cause is a function, so that only the first failure pays for its text.
template <class Cause>
bool KNetwork::Fail(KChannelId channel, Cause&& cause)
{
    KFailures& failures = mFailures[channel];
    if (failures.count++ == 0)
        failures.firstCause = cause();
    return false;
}

bool KNetwork::Send(KChannelId channel, const IUnknown* sender, std::span<const uint8_t> bytes)
{
    if (!mChannels.Has(channel))
        return Fail(channel, [] { return "there is no such channel"; });
    if (bytes.empty() || bytes.size() > kLongestFrame)
        return Fail(channel, [&] { return "a frame can't have " + std::to_string(bytes.size()) + " bytes"; });
    if (const auto joined = mAdapters.find(channel); joined != mAdapters.end()) {
        KIAdapter& adapter = *joined->second;
        if (!adapter.Send(bytes))
            return Fail(channel, [&] { return "adapter " + adapter.Name() + ": " + adapter.SendError(); });
    }
    PutOnWire({channel, sender}, Direction::Sent, bytes);
    return true;
}

void KNetwork::Receive(KChannelId channel, std::span<const uint8_t> bytes)
{
    if (mChannels.Has(channel))
        PutOnWire({channel, nullptr}, Direction::Received, bytes);
}

void KNetwork::PollAdapters()
{
    for (const auto& joined : mAdapters) {
        joined.second->TakeArrivals(mArrivals);
        mArrivals.Drain([&](std::monostate, std::span<const uint8_t> bytes) { Receive(joined.first, bytes); });
    }
}

void KNetwork::PutOnWire(const KOrigin& origin, Direction direction, std::span<const uint8_t> bytes)
{
    mWaiting.Push(origin, bytes);
    const KFrame frame{mClock.Now(), origin.channel, direction, bytes};
    for (KIFrameObserver* observer : mObservers)
        observer->OnFrame(frame);
}

void KNetwork::Deliver()
{
    std::swap(mWaiting, mDelivering);
    mDelivering.Drain([this](const KOrigin& origin, std::span<const uint8_t> bytes) {
        mReceiver.OnFrameArrived(origin.channel, origin.sender, bytes);
    });
}

std::vector<std::string> KNetwork::SendFailures() const
{
    std::vector<std::string> lines;
    for (const auto& [channel, failures] : mFailures) {
        lines.push_back(channel.Name() + ": " + std::to_string(failures.count) +
                        (failures.count == 1 ? " frame" : " frames") + " could not be sent: " + failures.firstCause);
    }
    return lines;
}

void KNetwork::Reset()
{
    for (const auto& joined : mAdapters) {
        joined.second->TakeArrivals(mArrivals);
        mArrivals.Clear();
    }
    mWaiting.Clear();
    mFailures.clear();
}

} // namespace NHost
