#pragma once

#include "ethernetig/net/Socket.h"
#include "ethernetig/net/Timer.h"

namespace NEthernetIG {

/// Connects when there is something to send, keeps payloads until the connection stands, and closes it when nothing
/// was sent for ten seconds. Each send that finds no connection starts a new attempt in place of the pending one.
class KTcpSocket : public KSocket, private ISocketTimerSink {
public:
    KTcpSocket(KIpStack& owner, const KSocketKey& key) : KSocket(owner, key) {}

    void Open(NINET::IStack& stack) override;
    void Close(NINET::IStack& stack) override;
    void Send(const KOMData& payload) override;
    void Withdraw(const KOMData& payload) override;

    NINET::Result OnSocketEvent(NINET::ISocket* socket, NINET::SocketEvent event) override;

private:
    void OnTimer(uint64_t cookie) override;

    void OpenStackSocket(NINET::IStack& stack);
    void Connect();
    void Flush();
    void RestartIdleTimer();

    /// The messages' own payloads, not copies: each goes out as it is by then.
    std::vector<const KOMData*> mQueue;
    const KComPtr<KTimer> mIdleTimer = MakeCom<KTimer>();
};

} // namespace NEthernetIG
