#pragma once

// Just enough of Ethernet, ARP, IPv4, UDP and TCP to talk to a stack in a test, written without the stack's help.

#include "sdk/NetworkStack.h"

#include <vector>

namespace NTest {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;
using NINET::IPv4Address;
using NINET::MacAddress;

constexpr IPv4Address Ip(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    return a | b << 8 | c << 16 | uint32_t{d} << 24;
}

constexpr MacAddress kBroadcastMac{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

enum class Protocol : uint8_t { None = 0, Icmp = 1, Tcp = 6, Udp = 17 };
enum TcpFlag : uint8_t { kFin = 1, kSyn = 2, kRst = 4, kAck = 16 };
enum class ArpOperation : uint16_t { None = 0, Request = 1, Reply = 2 };

/// A frame's fields. Those of protocols that it doesn't have are zero.
struct KPacket {
    MacAddress toMac{};
    MacAddress fromMac{};
    ArpOperation arp = ArpOperation::None;
    Protocol protocol = Protocol::None;
    IPv4Address from = 0;
    IPv4Address to = 0;
    uint16_t fragmentOffset = 0;
    bool moreFragments = false;
    uint16_t fromPort = 0;
    uint16_t toPort = 0;
    uint32_t sequence = 0;
    uint32_t acknowledged = 0;
    uint8_t tcpFlags = 0;
    /// Behind the UDP or TCP header; for ICMP and for later fragments, behind the IP header.
    Bytes payload;

    /// An empty packet of the same protocol that goes the other way.
    KPacket Reversed() const;
};

KPacket Parse(ByteView frame);
/// With right lengths and checksums, and never as a fragment.
Bytes Build(const KPacket& packet);

uint32_t ReadNumber(ByteView bytes, size_t offset, size_t size);
void AppendNumber(Bytes& bytes, uint32_t number, size_t size);
void AppendAddress(Bytes& bytes, IPv4Address address);
/// Makes the checksum of an IPv4 frame's header right.
void MendIpChecksum(std::span<uint8_t> frame);

/// Bytes that differ from place to place and from seed to seed.
Bytes Pattern(size_t length, uint8_t seed = 0);

} // namespace NTest
