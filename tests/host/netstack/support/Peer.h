#pragma once

#include "tests/host/netstack/support/Frames.h"

#include <optional>

namespace NTest {

/// The rest of a stack's network. It answers ARP for every address but the asker's and the one that it leases, collects
/// datagrams, and is a DHCP server and a TCP server for one connection at a time.
class KPeer {
public:
    static constexpr MacAddress kMac{0x02, 0, 0, 0, 0, 0xEE};
    static constexpr IPv4Address kAddress = Ip(192, 168, 1, 1);
    static constexpr IPv4Address kLeasedAddress = Ip(192, 168, 1, 77);
    static constexpr IPv4Address kMask = Ip(255, 255, 255, 0);
    static constexpr uint16_t kDhcpServerPort = 67;

    enum class Server { Accepts, Refuses, Silent };

    /// Takes a frame of the stack, and gives the answer to it.
    std::optional<Bytes> Answer(ByteView frame);

    /// The next segment of the latest connection.
    Bytes Segment(uint8_t flags, const Bytes& payload = {});
    /// The answer to a DHCP message, before it is built.
    static KPacket DhcpReply(const KPacket& request);
    /// Whether the packet gives a lease back.
    static bool IsDhcpRelease(const KPacket& packet);

    /// How many of the packets seen have that TCP flag.
    size_t CountSegments(TcpFlag flag) const;

    Server server = Server::Accepts;
    bool servesDhcp = true;

    std::vector<KPacket> seen;
    /// Put together from their fragments; without DHCP.
    std::vector<KPacket> datagrams;
    /// What all connections have carried.
    Bytes stream;

private:
    std::optional<Bytes> AnswerUdp(const KPacket& packet);
    std::optional<Bytes> AnswerTcp(const KPacket& packet);

    KPacket mConnection;
};

} // namespace NTest
