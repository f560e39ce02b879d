#pragma once

#include "host/netstack/Socket.h"

struct pbuf;
struct tcp_pcb;

namespace NTiverly {

/// The client's side of one connection. What the peer sends is acknowledged and dropped.
class KTcpSocket final : public KSocket {
public:
    KTcpSocket(KStack& stack, ISocketEvents& events);
    ~KTcpSocket() override { Close(); }

    Result GetStatus() override { return ResultOf(mConnection != nullptr); }
    Result Connect() override;
    Result Close() override;
    Result Send(uint32_t length, const uint8_t* bytes) override;

private:
    static err_t OnConnected(void* self, tcp_pcb* connection, err_t error);
    static err_t OnReceived(void* self, tcp_pcb* connection, pbuf* data, err_t error);
    static void OnLost(void* self, err_t error);

    err_t BindTo(uint16_t port, bool shared) override;
    void DropPredecessor();
    uint32_t FreeSendBuffer() const;

    tcp_pcb* mConnection;
    bool mConnected = false;
};

} // namespace NTiverly
