#pragma once

#include "host/netstack/DhcpClient.h"
#include "host/netstack/Interface.h"
#include "host/netstack/LwipInstance.h"
#include "host/netstack/Socket.h"

#include <memory>
#include <vector>

namespace NTiverly {

/// One host on the network. It owns its interface, its DHCP client and its sockets.
class KStack final : public IStack {
public:
    Result CreateSocket(ISocketEvents* events, Family family, SocketType type, ISocket** socket) override;
    Result ReleaseSocket(ISocket* socket) override;
    Result Tick(uint32_t elapsedMilliseconds) override;
    Result CreateInterface(IAdapterContext* adapter, uint16_t channel, IInterface** networkInterface) override;
    Result ReleaseInterface(IInterface* networkInterface) override;
    Result Option(KOption* option) override;

    /// Null when the stack has a client already.
    IDhcpClient* CreateDhcpClient();
    /// False when the client is another stack's.
    bool ReleaseDhcpClient(IDhcpClient* client);

    KInterface* GetInterface() const { return mInterface.get(); }
    void Activate() { mLwip.Activate(); }

    /// A socket has an event waiting.
    void NoteEvent() { mEventsWaiting = true; }
    void DeliverEvents();

private:
    std::unique_ptr<KSocket> MakeSocket(ISocketEvents& events, SocketType type);

    KLwipInstance mLwip;
    bool mEventsWaiting = false;
    std::unique_ptr<KInterface> mInterface;
    std::unique_ptr<KDhcpClient> mDhcpClient;
    std::vector<std::unique_ptr<KSocket>> mSockets;
};

} // namespace NTiverly
