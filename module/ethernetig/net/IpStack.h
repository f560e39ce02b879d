#pragma once

#include "ethernetig/net/Socket.h"
#include "ethernetig/net/Timer.h"

#include <memory>

namespace NEthernetIG {

/// Joins one generator to one stack of the network-stack library, on one of the host's channels. It carries the
/// frames both ways, ticks the stack, and keeps the generator's sockets.
class KIpStack final : public NINET::IAdapterContext, private ISocketTimerSink {
public:
    struct LocalAddress {
        NINET::IPv4Address address = 0;
        NINET::IPv4Address mask = 0;
    };

    struct Configuration {
        NINET::MacAddress mac{};
        bool useDhcp = false;
        /// Both unused with DHCP. The gateway 0 is none.
        LocalAddress local;
        NINET::IPv4Address gateway = 0;
    };

    KIpStack() = default;
    KIpStack(const KIpStack&) = delete;
    KIpStack& operator=(const KIpStack&) = delete;
    ~KIpStack() { Stop(); }

    /// Reports no failure: without a stack it just doesn't run.
    void Start(IUnknown* hostObject, uint32_t channel, const Configuration& configuration);
    void Stop();
    bool IsRunning() const { return mRunning; }

    void ReceiveFrame(std::span<const uint8_t> frame);
    NINET::Result SendFrame(uint32_t length, const uint8_t* bytes) override;

    /// What the stack really has, which with DHCP is nothing until it gets a lease.
    std::optional<LocalAddress> GetLocalAddress() const;
    std::optional<NINET::IPv4Address> GetDefaultGateway() const;

    IUnknown* GetHostObject() const { return mHostObject.Get(); }
    NINET::IStack* GetStack() const { return mStack; }

    /// The caller adds its use. Null for a protocol without sockets.
    KSocket* FindOrCreateSocket(const KSocketKey& key);
    /// Deletes the socket.
    void UnregisterSocket(const KSocket& socket);

private:
    void OnTimer(uint64_t) override { OnTick(); }
    void OnTick();

    KSocket& RegisterSocket(std::unique_ptr<KSocket> socket);
    void Configure(const Configuration& configuration);
    void SetManualAddresses(const Configuration& configuration);
    void StartDhcp();
    void StopDhcp();

    NINET::IStack* mStack = nullptr;
    NINET::IInterface* mInterface = nullptr;
    NINET::IDhcpClient* mDhcpClient = nullptr;
    KComPtr<IEthernetFrameSender> mSender;
    KComPtr<IUnknown> mHostObject;
    uint32_t mChannel = 0;
    bool mRunning = false;
    std::vector<std::unique_ptr<KSocket>> mSockets;
    const KComPtr<KTimer> mTickTimer = MakeCom<KTimer>();
};

} // namespace NEthernetIG
