#include "host/core/network/PcapAdapter.h"

#include "host/core/config/HostError.h"

#include <algorithm>

namespace NHost {
namespace {

constexpr int kSnapLength = 65535;
constexpr int kPromiscuous = 0x01;
constexpr int kSkipOwnFrames = 0x08;
constexpr int kDeliverAtOnce = 0x10;
constexpr int kReadTimeoutMs = 1;
constexpr int kEthernetLink = 1;
constexpr int kFrameRead = 1;

/// What arrives beyond this before the window thread takes it, as it doesn't between measurements, is dropped.
constexpr size_t kBacklogBytes = 16 << 20;
constexpr KTime kRetryDelay = std::chrono::milliseconds(50);

} // namespace

KPcapAdapter::KPcapAdapter(std::string name, const KSleeper& sleeper)
    : mName(std::move(name)), mSleeper(sleeper), mSession(Open()),
      mReceiver([this](const std::stop_token& stop) { ReceiveUntil(stop); })
{
}

KPcapAdapter::KSessionOwner KPcapAdapter::Open() const
{
    const std::string subject = "adapter " + mName;
    const auto adapters = mPcap.ListAdapters();
    const auto adapter = std::find_if(adapters.begin(), adapters.end(), [this](const KPcap::KAdapterInfo& info) {
        return info.name == mName || info.description == mName;
    });
    if (adapter == adapters.end())
        throw KHostError(subject, "there is no such adapter (--list-adapters shows them)");

    char error[KPcap::kErrorSize] = "";
    constexpr int kFlags = kPromiscuous | kSkipOwnFrames | kDeliverAtOnce;
    KSessionOwner session(mPcap.open(adapter->name.c_str(), kSnapLength, kFlags, kReadTimeoutMs, nullptr, error),
                          mPcap.close);
    if (!session)
        throw KHostError(subject, std::string("cannot be opened: ") + error);
    if (mPcap.linkType(session.get()) != kEthernetLink)
        throw KHostError(subject, "not an Ethernet adapter");
    return session;
}

bool KPcapAdapter::Send(std::span<const uint8_t> bytes)
{
    return mPcap.send(mSession.get(), bytes.data(), static_cast<int>(bytes.size())) == 0;
}

void KPcapAdapter::TakeArrivals(KArrivals& arrivals)
{
    const std::lock_guard lock(mMutex);
    std::swap(arrivals, mArrivals);
}

void KPcapAdapter::ReceiveUntil(const std::stop_token& stop)
{
    // On a silent network a read may block for good, whatever its timeout.
    const std::stop_callback interrupt(stop, [this] { mPcap.breakReceive(mSession.get()); });
    while (!stop.stop_requested()) {
        KPcap::KPacketHeader* header = nullptr;
        const uint8_t* bytes = nullptr;
        const int result = mPcap.receive(mSession.get(), &header, &bytes);
        if (result == kFrameRead)
            Keep({bytes, header->capturedLength});
        else if (result < 0 && !stop.stop_requested())
            KSleeper::SleepPrecisely(kRetryDelay); // The adapter is down, and may come up again.
    }
}

void KPcapAdapter::Keep(std::span<const uint8_t> frame)
{
    std::unique_lock lock(mMutex);
    const bool isFirst = mArrivals.IsEmpty();
    if (mArrivals.ByteCount() < kBacklogBytes)
        mArrivals.Push({}, frame);
    lock.unlock();
    if (isFirst)
        mSleeper.Wake();
}

} // namespace NHost
