#pragma once

#include "ethernetig/net/Socket.h"

namespace NEthernetIG {

/// Sends each payload at once, as one datagram.
class KUdpSocket : public KSocket {
public:
    KUdpSocket(KIpStack& owner, const KSocketKey& key) : KSocket(owner, key) {}

    void Open(NINET::IStack& stack) override;
    void Close(NINET::IStack& stack) override;
    void Send(const KOMData& payload) override;
};

} // namespace NEthernetIG
