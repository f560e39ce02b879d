#pragma once

#include "host/core/network/Adapter.h"
#include "host/core/network/Pcap.h"
#include "host/core/system/Sleeper.h"

#include <mutex>
#include <thread>

namespace NHost {

/// A real Ethernet adapter in promiscuous mode. A thread of its own gathers what arrives, so that nothing is lost while
/// the window thread is busy, and wakes the sleeper.
class KPcapAdapter final : public KIAdapter {
public:
    /// The name is the adapter's pcap name or its description. Raises a KHostError.
    KPcapAdapter(std::string name, const KSleeper& sleeper);

    std::string Name() const override { return mName; }
    bool Send(std::span<const uint8_t> bytes) override;
    std::string SendError() const override { return mPcap.lastError(mSession.get()); }
    void TakeArrivals(KArrivals& arrivals) override;

private:
    using KSessionOwner = std::unique_ptr<KPcap::KSession, void (*)(KPcap::KSession*)>;

    KSessionOwner Open() const;
    void ReceiveUntil(const std::stop_token& stop);
    void Keep(std::span<const uint8_t> frame);

    std::string mName;
    const KSleeper& mSleeper;
    KPcap mPcap;
    KSessionOwner mSession;
    std::mutex mMutex;
    KArrivals mArrivals;
    std::jthread mReceiver;
};

} // namespace NHost
