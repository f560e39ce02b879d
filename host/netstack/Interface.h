#pragma once

#include "host/netstack/Results.h"

#include <lwip/netif.h>
#include <lwip/prot/ethernet.h>

#include <optional>

namespace NTiverly {

class KStack;

/// A stack's Ethernet interface: it carries frames between lwIP and an adapter.
class KInterface final : public IInterface {
public:
    KInterface(KStack& stack, IAdapterContext& adapter);
    KInterface(const KInterface&) = delete;
    KInterface& operator=(const KInterface&) = delete;
    ~KInterface();

    Result Option(KOption* option) override;
    Result SetLinkAddress(const KAddressEntry* address) override;
    Result Shutdown() override;
    Result ReceiveFrame(uint32_t length, const uint8_t* bytes) override;

    IPv4Address GetGateway() const;
    void SetGateway(IPv4Address gateway);

    Result StartDhcp();
    void StopDhcp();

    /// False while it waits for a lease.
    bool CanSend() const;

private:
    static err_t Initialize(netif* self);
    static err_t Transmit(netif* self, pbuf* frame);

    Result SetAddresses(const KOption& option);
    Result GetAddresses(KOption& option) const;
    Result SetEnabled(bool enabled);
    bool HasAddress() const;
    bool Accepts(std::span<const uint8_t> frame) const;
    void NoteDhcpServer(std::span<const uint8_t> frame);

    KStack& mStack;
    IAdapterContext& mAdapter;
    netif mNetif{};
    bool mDynamicAddress = false;
    /// Whence the leasing server's latest answer came.
    std::optional<std::pair<ip4_addr_t, eth_addr>> mDhcpServer;
};

} // namespace NTiverly
