#include "ethernetig/net/Socket.h"

#include "ethernetig/net/IpStack.h"

namespace NEthernetIG {

using namespace NINET;

bool KSocket::Matches(const KSocketKey& key) const
{
    return key.protocol == mKey.protocol && key.destination == mKey.destination &&
           key.destinationPort == mKey.destinationPort && (key.sourcePort == 0 || key.sourcePort == mKey.sourcePort);
}

void KSocket::ReleaseUse()
{
    if (--mUseCount > 0)
        return;
    if (IStack* stack = mOwner.GetStack())
        Close(*stack);
    mOwner.UnregisterSocket(*this);
}

Result KSocket::OnSocketEvent(ISocket*, SocketEvent event)
{
    switch (event) {
    case SocketEvent::Released: mState = SocketState::Released; break;
    case SocketEvent::Established: mState = SocketState::Established; break;
    case SocketEvent::Closed: mState = SocketState::Closed; break;
    case SocketEvent::Refused: mState = SocketState::Refused; break;
    }
    return Result::Ok;
}

void KSocket::CreateStackSocket(IStack& stack, SocketType type, std::initializer_list<Option> options)
{
    ReleaseStackSocket(stack);
    ISocket* created = nullptr;
    if (stack.CreateSocket(this, Family::IPv4, type, &created) != Result::Ok || !created)
        return;
    mStackSocket = created;
    if (mStackSocket->GetStatus() != Result::Ok) {
        ReleaseStackSocket(stack);
        return;
    }

    for (const auto& [id, value] : options)
        mStackSocket->SetOption(id, &value, sizeof value);
    SetAddress(SocketAddress::Destination, mKey.destination);
    SetAddress(SocketAddress::DestinationPort, mKey.destinationPort);
    if (mKey.sourcePort != 0) {
        SetAddress(SocketAddress::SourcePort, mKey.sourcePort);
        mStackSocket->Bind();
    }
}

void KSocket::SetAddress(SocketAddress id, uint32_t value)
{
    mStackSocket->SetAddress(id, sizeof value, &value);
}

void KSocket::ReleaseStackSocket(IStack& stack)
{
    if (mStackSocket)
        stack.ReleaseSocket(std::exchange(mStackSocket, nullptr));
}

void KSocket::Transmit(const KOMData& payload)
{
    if (mStackSocket)
        mStackSocket->Send(static_cast<uint32_t>(payload.GetLength()), payload.GetBytes().data());
}

} // namespace NEthernetIG
