#include "host/netstack/Socket.h"

#include "host/netstack/Stack.h"

#include <cstring>
#include <utility>

namespace NTiverly {
namespace {

constexpr uint32_t kFirstDynamicPort = 49152;
constexpr uint32_t kDynamicPortCount = 16384;
constexpr int kPortDraws = 64;

} // namespace

Result KSocket::Bind()
{
    if (mBound || GetStatus() != Result::Ok)
        return Result::Failed;
    mStack.Activate();
    mBound = mSourcePort != 0 ? BindTo(mSourcePort, mReuse) == ERR_OK : BindToRandomPort();
    return ResultOf(mBound);
}

/// lwIP itself would count upwards, which a stranger can follow.
bool KSocket::BindToRandomPort()
{
    for (int draw = 0; draw < kPortDraws; ++draw) {
        if (BindTo(static_cast<uint16_t>(kFirstDynamicPort + LwipRandom() % kDynamicPortCount), false) == ERR_OK)
            return true;
    }
    return false;
}

bool KSocket::PrepareToSend()
{
    const KInterface* networkInterface = mStack.GetInterface();
    if (GetStatus() != Result::Ok || !networkInterface || !networkInterface->CanSend())
        return false;
    mStack.Activate();
    return mBound || Bind() == Result::Ok;
}

Result KSocket::SetOption(SocketOption id, const uint32_t* value, uint32_t size)
{
    if (!value || size != sizeof *value)
        return Result::Failed;
    switch (id) {
    case SocketOption::ReuseAddress:
    case SocketOption::ReusePort: mReuse = *value != 0; break;
    case SocketOption::Broadcast: mBroadcast = *value != 0; break;
    case SocketOption::SendBufferSize: mSendBufferSize = *value; break;
    case SocketOption::NoDelay: mNoDelay = *value != 0; break;
    default: return Result::Failed;
    }
    return Result::Ok;
}

Result KSocket::SetAddress(SocketAddress id, uint32_t size, const void* value)
{
    uint32_t number = 0;
    if (!value || size != sizeof number)
        return Result::Failed;
    std::memcpy(&number, value, size);
    switch (id) {
    case SocketAddress::Destination: mDestination.addr = number; break;
    case SocketAddress::DestinationPort: mDestinationPort = FromNetworkPort(number); break;
    case SocketAddress::SourcePort: mSourcePort = FromNetworkPort(number); break;
    default: return Result::Failed;
    }
    return Result::Ok;
}

void KSocket::Post(SocketEvent event)
{
    if (event == SocketEvent::Established)
        mEstablished = true;
    else
        mEnding = event;
    mStack.NoteEvent();
}

void KSocket::DeliverEvent()
{
    const SocketEvent event =
        std::exchange(mEstablished, false) ? SocketEvent::Established : *std::exchange(mEnding, {});
    mEvents.OnSocketEvent(this, event);
}

} // namespace NTiverly
