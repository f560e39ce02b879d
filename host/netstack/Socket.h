#pragma once

#include "host/netstack/Results.h"

#include <lwip/ip_addr.h>

#include <optional>

namespace NTiverly {

class KStack;

/// What UDP and TCP sockets share: their options, their addresses, and the events that wait to be told.
class KSocket : public ISocket {
public:
    KSocket(const KSocket&) = delete;
    KSocket& operator=(const KSocket&) = delete;
    virtual ~KSocket() = default;

    Result Bind() override;
    Result SetOption(SocketOption id, const uint32_t* value, uint32_t size) override;
    Result SetAddress(SocketAddress id, uint32_t size, const void* value) override;

    bool HasEvent() const { return mEstablished || mEnding; }
    /// Tells the oldest event. The socket may be gone afterwards.
    void DeliverEvent();

protected:
    KSocket(KStack& stack, ISocketEvents& events) : mStack(stack), mEvents(events) {}

    /// Binds lwIP's side of the socket; `shared` allows a port that other such sockets have too.
    virtual err_t BindTo(uint16_t port, bool shared) = 0;

    /// Activates the stack and binds the socket, unless it is closed or the stack has no address to send from.
    bool PrepareToSend();

    /// Events wait until lwIP has returned, because their receiver calls back into the stack.
    void Post(SocketEvent event);

    KStack& mStack;
    ip_addr_t mDestination{};
    uint16_t mDestinationPort = 0;
    uint32_t mSendBufferSize = UINT32_MAX;
    bool mBroadcast = false;
    bool mNoDelay = false;
    bool mReuse = false;

private:
    bool BindToRandomPort();

    ISocketEvents& mEvents;
    uint16_t mSourcePort = 0;
    bool mBound = false;
    bool mEstablished = false;
    std::optional<SocketEvent> mEnding;
};

} // namespace NTiverly
