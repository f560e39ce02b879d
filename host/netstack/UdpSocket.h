#pragma once

#include "host/netstack/Socket.h"

struct udp_pcb;

namespace NTiverly {

/// Sends datagrams, and drops those that arrive at its port.
class KUdpSocket final : public KSocket {
public:
    KUdpSocket(KStack& stack, ISocketEvents& events);
    ~KUdpSocket() override { Close(); }

    Result GetStatus() override { return ResultOf(mEndpoint != nullptr); }
    Result Connect() override { return ResultOf(PrepareToSend()); }
    Result Close() override;
    Result Send(uint32_t length, const uint8_t* bytes) override;

private:
    err_t BindTo(uint16_t port, bool shared) override;

    udp_pcb* mEndpoint;
};

} // namespace NTiverly
