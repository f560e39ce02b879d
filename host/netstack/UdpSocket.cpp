#include "host/netstack/UdpSocket.h"

#include "host/netstack/Stack.h"

#include <lwip/udp.h>

#include <algorithm>
#include <utility>

namespace NTiverly {
namespace {

constexpr uint32_t kLongestDatagram = UINT16_MAX - IP_HLEN - UDP_HLEN;

} // namespace

KUdpSocket::KUdpSocket(KStack& stack, ISocketEvents& events) : KSocket(stack, events), mEndpoint(udp_new()) {}

err_t KUdpSocket::BindTo(uint16_t port, bool shared)
{
    if (shared)
        ip_set_option(mEndpoint, SOF_REUSEADDR);
    return udp_bind(mEndpoint, IP_ADDR_ANY, port);
}

Result KUdpSocket::Close()
{
    if (!mEndpoint)
        return Result::Failed;
    mStack.Activate();
    udp_remove(std::exchange(mEndpoint, nullptr));
    Post(SocketEvent::Released);
    return Result::Ok;
}

Result KUdpSocket::Send(uint32_t length, const uint8_t* bytes)
{
    if ((length > 0 && !bytes) || length > std::min(kLongestDatagram, mSendBufferSize) || !PrepareToSend())
        return Result::Failed;
    pbuf* datagram = pbuf_alloc(PBUF_TRANSPORT, static_cast<uint16_t>(length), PBUF_RAM);
    if (!datagram)
        return Result::Failed;
    std::copy_n(bytes, length, static_cast<uint8_t*>(datagram->payload));
    if (mBroadcast)
        ip_set_option(mEndpoint, SOF_BROADCAST);
    const err_t error = udp_sendto_if(mEndpoint, datagram, &mDestination, mDestinationPort, netif_default);
    pbuf_free(datagram);
    return ResultOf(error);
}

} // namespace NTiverly
