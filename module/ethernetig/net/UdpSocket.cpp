#include "ethernetig/net/UdpSocket.h"

#include "ethernetig/net/IpStack.h"

namespace NEthernetIG {

using namespace NINET;

constexpr uint32_t kSendBufferSize = 0xFFFF;

void KUdpSocket::Open(IStack& stack)
{
    CreateStackSocket(stack, SocketType::Datagram,
                      {{SocketOption::SendBufferSize, kSendBufferSize},
                       {SocketOption::ReusePort, true},
                       {SocketOption::Broadcast, true}});
}

void KUdpSocket::Close(IStack& stack)
{
    if (mStackSocket)
        mStackSocket->Close();
    ReleaseStackSocket(stack);
}

void KUdpSocket::Send(const KOMData& payload)
{
    if (mOwner.IsRunning())
        Transmit(payload);
}

} // namespace NEthernetIG
