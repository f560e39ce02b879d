#pragma once

#include "tests/host/netstack/support/Peer.h"

#include <functional>

namespace NTest {

/// One stack of the library, which is linked in, on a wire of its own with a peer.
class KStation : private NINET::IAdapterContext, private NINET::ISocketEvents {
public:
    static constexpr MacAddress kMac{0x02, 0, 0, 0, 0, 0x01};
    static constexpr IPv4Address kAddress = Ip(192, 168, 1, 254);

    enum class Addressing { Manual, Dhcp };

    explicit KStation(Addressing addressing = Addressing::Manual, IPv4Address gateway = 0);
    KStation(const KStation&) = delete;
    KStation& operator=(const KStation&) = delete;
    ~KStation();

    NINET::IStack& Stack() { return *mStack; }
    NINET::IInterface& Interface() { return *mInterface; }
    /// Zero while it has none.
    IPv4Address Address();

    /// With the options that the generator sets.
    NINET::ISocket& Open(NINET::SocketType type, IPv4Address to, uint16_t toPort, uint16_t fromPort = 0);
    /// A stream socket whose connection to the peer has been attempted.
    NINET::ISocket& Connect(uint16_t fromPort = 0);

    void Receive(ByteView frame);
    /// Lets stack and peer answer each other until both are silent.
    void Exchange();
    /// Ticks, and exchanges after each tick.
    void Run(uint32_t milliseconds);

    /// A packet from the peer to this station.
    static KPacket FromPeer(Protocol protocol);

    KPeer peer;
    /// What the stack has sent and the peer not yet seen.
    std::vector<Bytes> sent;
    std::vector<NINET::SocketEvent> events;
    std::function<void(NINET::ISocket&)> onEvent;

private:
    NINET::Result SendFrame(uint32_t length, const uint8_t* bytes) override;
    NINET::Result OnReadable() override { return NINET::Result::Ok; }
    NINET::Result OnSocketEvent(NINET::ISocket* socket, NINET::SocketEvent event) override;
    NINET::Result OnWritable() override { return NINET::Result::Ok; }
    ISocketEvents* GetSocketEvents() override { return this; }

    void SetAddresses(IPv4Address gateway);
    void StartDhcp();

    NINET::IApi* mApi = nullptr;
    NINET::IStack* mStack = nullptr;
    NINET::IInterface* mInterface = nullptr;
};

inline bool Send(NINET::ISocket& socket, const Bytes& payload)
{
    return socket.Send(static_cast<uint32_t>(payload.size()), payload.data()) == NINET::Result::Ok;
}

} // namespace NTest
