#include "host/netstack/Interface.h"

#include "host/netstack/Addresses.h"
#include "host/netstack/Stack.h"

#include <lwip/dhcp.h>
#include <lwip/etharp.h>
#include <lwip/prot/iana.h>
#include <lwip/udp.h>
#include <netif/ethernet.h>

#include <algorithm>

namespace NTiverly {
namespace {

constexpr uint16_t kMtu = 1500;
constexpr uint16_t kLongestSentFrame = SIZEOF_ETH_HDR + kMtu;
constexpr uint16_t kLongestReceivedFrame = 9216;
constexpr uint8_t kGroupBit = 0x01;

/// lwIP looks at an IP header and at the ports behind it before it checks the length.
constexpr uint16_t kReadAhead = IP_HLEN_MAX + UDP_HLEN;

pbuf* CopyToBuffer(std::span<const uint8_t> frame)
{
    const auto length = static_cast<uint16_t>(frame.size());
    pbuf* buffer = pbuf_alloc(PBUF_RAW, length + kReadAhead, PBUF_RAM);
    if (buffer) {
        uint8_t* end = std::copy(frame.begin(), frame.end(), static_cast<uint8_t*>(buffer->payload));
        std::fill_n(end, kReadAhead, 0);
        pbuf_realloc(buffer, length);
    }
    return buffer;
}

} // namespace

KInterface::KInterface(KStack& stack, IAdapterContext& adapter) : mStack(stack), mAdapter(adapter)
{
    mStack.Activate();
    netif_add_noaddr(&mNetif, this, Initialize, ethernet_input);
    netif_set_default(&mNetif);
}

KInterface::~KInterface()
{
    Shutdown();
    netif_remove(&mNetif);
}

err_t KInterface::Initialize(netif* self)
{
    self->output = etharp_output;
    self->linkoutput = Transmit;
    self->mtu = kMtu;
    self->hwaddr_len = ETH_HWADDR_LEN;
    self->flags = NETIF_FLAG_BROADCAST | NETIF_FLAG_ETHARP | NETIF_FLAG_ETHERNET | NETIF_FLAG_LINK_UP;
    return ERR_OK;
}

err_t KInterface::Transmit(netif* self, pbuf* frame)
{
    uint8_t joined[kLongestSentFrame];
    const auto* bytes = static_cast<uint8_t*>(pbuf_get_contiguous(frame, joined, sizeof joined, frame->tot_len, 0));
    IAdapterContext& adapter = static_cast<KInterface*>(self->state)->mAdapter;
    return bytes && adapter.SendFrame(frame->tot_len, bytes) == Result::Ok ? ERR_OK : ERR_IF;
}

Result KInterface::Option(KOption* option)
{
    if (!option)
        return Result::Failed;
    switch (option->id) {
    case OptionId::SetAddresses: return SetAddresses(*option);
    case OptionId::GetAddresses: return GetAddresses(*option);
    case OptionId::SetEnabled: return SetEnabled(option->number != 0);
    case OptionId::SetDynamicAddress: mDynamicAddress = option->number != 0; return Result::Ok;
    default: return Result::Failed;
    }
}

Result KInterface::SetAddresses(const KOption& option)
{
    const KAddressEntry* entry = FindIPv4Entry(option);
    if (!entry)
        return Result::Failed;
    const ip4_addr_t address{entry->ipv4};
    const ip4_addr_t mask{entry->mask};
    mStack.Activate();
    netif_set_netmask(&mNetif, &mask);
    netif_set_ipaddr(&mNetif, &address);
    return Result::Ok;
}

Result KInterface::GetAddresses(KOption& option) const
{
    MacAddress mac;
    std::copy_n(mNetif.hwaddr, mac.size(), mac.begin());
    const KAddressEntry entries[] = {KAddressEntry::OfMac(mac),
                                     KAddressEntry::OfIPv4(mNetif.ip_addr.addr, mNetif.netmask.addr)};
    return AnswerEntries(option, {entries, HasAddress() ? 2u : 1u});
}

Result KInterface::SetEnabled(bool enabled)
{
    mStack.Activate();
    if (enabled)
        netif_set_up(&mNetif);
    else
        netif_set_down(&mNetif);
    return Result::Ok;
}

Result KInterface::SetLinkAddress(const KAddressEntry* address)
{
    if (!address || address->family != Family::Link || address->length != ETH_HWADDR_LEN)
        return Result::Failed;
    std::copy(address->mac.begin(), address->mac.end(), mNetif.hwaddr);
    return Result::Ok;
}

Result KInterface::Shutdown()
{
    StopDhcp();
    // Losing the address resets the connections that are left, while their last frames can still be sent.
    netif_set_ipaddr(&mNetif, nullptr);
    return SetEnabled(false);
}

Result KInterface::ReceiveFrame(uint32_t length, const uint8_t* bytes)
{
    if (!bytes)
        return Result::Failed;
    if (!Accepts({bytes, length}))
        return Result::Ok;
    pbuf* buffer = CopyToBuffer({bytes, length});
    if (!buffer)
        return Result::Failed;
    mStack.Activate();
    ethernet_input(buffer, &mNetif);
    NoteDhcpServer({bytes, length});
    mStack.DeliverEvents();
    return Result::Ok;
}

/// The release goes to that server at once, and a stop can't wait for ARP to find it.
void KInterface::NoteDhcpServer(std::span<const uint8_t> frame)
{
    const dhcp* client = netif_dhcp_data(&mNetif);
    const auto& ethernet = *reinterpret_cast<const eth_hdr*>(frame.data());
    if (!client || ethernet.type != PP_HTONS(ETHTYPE_IP) || frame.size() < SIZEOF_ETH_HDR + IP_HLEN)
        return;
    const auto& ip = *reinterpret_cast<const ip_hdr*>(frame.data() + SIZEOF_ETH_HDR);
    const size_t udpOffset = SIZEOF_ETH_HDR + IPH_HL_BYTES(&ip);
    if (IPH_PROTO(&ip) != IP_PROTO_UDP || (IPH_OFFSET(&ip) & PP_HTONS(IP_OFFMASK)) != 0 ||
        frame.size() < udpOffset + UDP_HLEN || ip.src.addr != ip_2_ip4(&client->server_ip_addr)->addr)
        return;
    const auto& udp = *reinterpret_cast<const udp_hdr*>(frame.data() + udpOffset);
    if (udp.src == PP_HTONS(LWIP_IANA_PORT_DHCP_SERVER))
        mDhcpServer.emplace(ip4_addr_t{ip.src.addr}, ethernet.src);
}

/// Does what a network card would: the adapter hands over everything that it sees.
bool KInterface::Accepts(std::span<const uint8_t> frame) const
{
    if (!netif_is_up(&mNetif) || frame.size() <= SIZEOF_ETH_HDR || frame.size() > kLongestReceivedFrame)
        return false;
    const auto& header = *reinterpret_cast<const eth_hdr*>(frame.data());
    if (header.type == PP_HTONS(ETHTYPE_ARP) && frame.size() < SIZEOF_ETH_HDR + SIZEOF_ETHARP_HDR)
        return false;
    return (frame[0] & kGroupBit) || std::equal(mNetif.hwaddr, mNetif.hwaddr + ETH_HWADDR_LEN, frame.begin());
}

IPv4Address KInterface::GetGateway() const
{
    return mNetif.gw.addr;
}

void KInterface::SetGateway(IPv4Address gateway)
{
    const ip4_addr_t address{gateway};
    mStack.Activate();
    netif_set_gw(&mNetif, &address);
}

Result KInterface::StartDhcp()
{
    mStack.Activate();
    if (!mDynamicAddress || dhcp_start(&mNetif) != ERR_OK)
        return Result::Failed;
    // All stacks share the endpoint, so it must not keep their sockets from its port.
    ip_set_option(KLwipInstance::FindDhcpEndpoint(), SOF_REUSEADDR);
    return Result::Ok;
}

void KInterface::StopDhcp()
{
    mStack.Activate();
    const bool knowsServer = mDhcpServer && dhcp_supplied_address(&mNetif);
    if (knowsServer)
        etharp_add_static_entry(&mDhcpServer->first, &mDhcpServer->second);
    dhcp_release_and_stop(&mNetif);
    // The release has gone out at once; a static entry would never age, and would outlive the lease.
    if (knowsServer)
        etharp_remove_static_entry(&mDhcpServer->first);
    mDhcpServer.reset();
    dhcp_cleanup(&mNetif);
}

bool KInterface::HasAddress() const
{
    return !ip4_addr_isany_val(mNetif.ip_addr);
}

bool KInterface::CanSend() const
{
    return netif_is_up(&mNetif) && (HasAddress() || !mDynamicAddress);
}

} // namespace NTiverly
