#include "host/netstack/Stack.h"

#include "host/netstack/Addresses.h"
#include "host/netstack/TcpSocket.h"
#include "host/netstack/UdpSocket.h"

#include <algorithm>

namespace NTiverly {

std::unique_ptr<KSocket> KStack::MakeSocket(ISocketEvents& events, SocketType type)
{
    switch (type) {
    case SocketType::Stream: return std::make_unique<KTcpSocket>(*this, events);
    case SocketType::Datagram: return std::make_unique<KUdpSocket>(*this, events);
    }
    return nullptr;
}

Result KStack::CreateSocket(ISocketEvents* events, Family family, SocketType type, ISocket** socket)
{
    return HandOut(socket, [&]() -> ISocket* {
        auto created = events && family == Family::IPv4 ? MakeSocket(*events, type) : nullptr;
        return created ? mSockets.emplace_back(std::move(created)).get() : nullptr;
    });
}

Result KStack::ReleaseSocket(ISocket* socket)
{
    return ResultOf(std::erase_if(mSockets, [&](const auto& own) { return own.get() == socket; }) > 0);
}

Result KStack::Tick(uint32_t elapsedMilliseconds)
{
    mLwip.Advance(elapsedMilliseconds);
    DeliverEvents();
    return Result::Ok;
}

void KStack::DeliverEvents()
{
    // Searched anew for each event, because its receiver may create and release sockets.
    while (mEventsWaiting) {
        const auto next = std::find_if(mSockets.begin(), mSockets.end(), [](auto& own) { return own->HasEvent(); });
        if (next == mSockets.end())
            mEventsWaiting = false;
        else
            (*next)->DeliverEvent();
    }
}

Result KStack::CreateInterface(IAdapterContext* adapter, uint16_t, IInterface** networkInterface)
{
    return HandOut(networkInterface, [&]() -> IInterface* {
        if (!adapter || mInterface)
            return nullptr;
        mInterface = std::make_unique<KInterface>(*this, *adapter);
        return mInterface.get();
    });
}

Result KStack::ReleaseInterface(IInterface* networkInterface)
{
    if (!mInterface || networkInterface != mInterface.get())
        return Result::Failed;
    mInterface.reset();
    return Result::Ok;
}

Result KStack::Option(KOption* option)
{
    if (!option || !mInterface)
        return Result::Failed;
    if (option->id == OptionId::GetDefaultGateway) {
        const auto gateway = KAddressEntry::OfIPv4(mInterface->GetGateway());
        return AnswerEntries(*option, {&gateway, 1});
    }
    const KAddressEntry* gateway = option->id == OptionId::SetDefaultGateway ? FindIPv4Entry(*option) : nullptr;
    if (gateway)
        mInterface->SetGateway(gateway->ipv4);
    return ResultOf(gateway != nullptr);
}

IDhcpClient* KStack::CreateDhcpClient()
{
    if (mDhcpClient)
        return nullptr;
    mDhcpClient = std::make_unique<KDhcpClient>(*this);
    return mDhcpClient.get();
}

bool KStack::ReleaseDhcpClient(IDhcpClient* client)
{
    if (!mDhcpClient || client != mDhcpClient.get())
        return false;
    mDhcpClient->Stop();
    mDhcpClient.reset();
    return true;
}

} // namespace NTiverly
