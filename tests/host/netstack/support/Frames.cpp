/*
 * Turns Ethernet frames into packet fields and back, for ARP and for IPv4 with ICMP, UDP or TCP.
 * Building makes the transport part with its checksum first, then the IP header in front of it,
 * whose checksum comes last because it covers the other header fields. Parsing checks neither
 * lengths nor checksums, so it needs whole frames. Numbers are big-endian on the wire, while an
 * IPv4Address keeps its first byte in the lowest bits.
 */
#include "tests/host/netstack/support/Frames.h"

#include <algorithm>

namespace NTest {
namespace {

constexpr uint16_t kIpType = 0x0800;
constexpr uint16_t kArpType = 0x0806;
constexpr size_t kEthernetHeader = 14;
constexpr size_t kIpHeader = 20;
constexpr size_t kUdpHeader = 8;

void Append(Bytes& bytes, ByteView more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

IPv4Address ReadAddress(ByteView bytes, size_t offset)
{
    return Ip(bytes[offset], bytes[offset + 1], bytes[offset + 2], bytes[offset + 3]);
}

/// Stores the Internet checksum of the prefix and the bytes at that offset of the bytes.
void SetChecksum(std::span<uint8_t> bytes, size_t offset, Bytes prefix = {})
{
    bytes[offset] = bytes[offset + 1] = 0;
    Append(prefix, bytes);
    // Pads an odd length to a full word; behind an even length the loop never reaches this byte.
    prefix.push_back(0);
    uint32_t sum = 0;
    for (size_t at = 0; at + 1 < prefix.size(); at += 2)
        sum += ReadNumber(prefix, at, 2);
    // Adds the carries back in, repeatedly because that can carry again: 0x1FFFF becomes 0x10000
    // and then 1.
    while (sum > 0xFFFF)
        sum = (sum & 0xFFFF) + (sum >> 16);
    bytes[offset] = static_cast<uint8_t>(~sum >> 8);
    bytes[offset + 1] = static_cast<uint8_t>(~sum);
}

void ParseIp(ByteView ip, KPacket& packet)
{
    packet.protocol = Protocol{ip[9]};
    packet.from = ReadAddress(ip, 12);
    packet.to = ReadAddress(ip, 16);
    packet.moreFragments = ip[6] & 0x20;
    // The low 13 bits count units of 8 bytes, so 185 stands for offset 1480.
    packet.fragmentOffset = static_cast<uint16_t>((ReadNumber(ip, 6, 2) & 0x1FFF) * 8);

    // The total length cuts off Ethernet's padding, which would otherwise end up in the payload.
    ByteView data = ip.first(ReadNumber(ip, 2, 2)).subspan((ip[0] & 0xF) * 4);
    const bool isTcp = packet.protocol == Protocol::Tcp;
    // Later fragments carry no transport header, so their ports stay 0 and all their data are
    // payload.
    if (packet.fragmentOffset == 0 && (isTcp || packet.protocol == Protocol::Udp)) {
        packet.fromPort = static_cast<uint16_t>(ReadNumber(data, 0, 2));
        packet.toPort = static_cast<uint16_t>(ReadNumber(data, 2, 2));
        if (isTcp) {
            packet.sequence = ReadNumber(data, 4, 4);
            packet.acknowledged = ReadNumber(data, 8, 4);
            packet.tcpFlags = data[13];
        }
        data = data.subspan(isTcp ? (data[12] >> 4) * 4 : kUdpHeader);
    }
    packet.payload.assign(data.begin(), data.end());
}

Bytes BuildTransport(const KPacket& packet)
{
    const bool isTcp = packet.protocol == Protocol::Tcp;
    Bytes data;
    if (packet.protocol == Protocol::Icmp) {
        data = packet.payload;
        SetChecksum(data, 2);
        return data;
    }

    AppendNumber(data, packet.fromPort, 2);
    AppendNumber(data, packet.toPort, 2);
    if (isTcp) {
        AppendNumber(data, packet.sequence, 4);
        AppendNumber(data, packet.acknowledged, 4);
        Append(data, Bytes{0x50, packet.tcpFlags, 0xFF, 0xFF, 0, 0, 0, 0});
    } else {
        // The length takes the upper half and a zero checksum the lower: two bytes of payload give
        // 0x000A0000.
        AppendNumber(data, static_cast<uint32_t>(kUdpHeader + packet.payload.size()) << 16, 4);
    }
    Append(data, packet.payload);

    Bytes pseudoHeader;
    AppendAddress(pseudoHeader, packet.from);
    AppendAddress(pseudoHeader, packet.to);
    AppendNumber(pseudoHeader, static_cast<uint8_t>(packet.protocol), 2);
    AppendNumber(pseudoHeader, static_cast<uint32_t>(data.size()), 2);
    SetChecksum(data, isTcp ? 16 : 6, pseudoHeader);
    return data;
}

} // namespace

KPacket KPacket::Reversed() const
{
    return {.toMac = fromMac,
            .fromMac = toMac,
            .protocol = protocol,
            .from = to,
            .to = from,
            .fromPort = toPort,
            .toPort = fromPort};
}

KPacket Parse(ByteView frame)
{
    KPacket packet;
    std::copy_n(frame.begin(), 6, packet.toMac.begin());
    std::copy_n(frame.begin() + 6, 6, packet.fromMac.begin());
    const ByteView data = frame.subspan(kEthernetHeader);
    if (ReadNumber(frame, 12, 2) == kIpType) {
        ParseIp(data, packet);
    } else if (ReadNumber(frame, 12, 2) == kArpType) {
        packet.arp = ArpOperation{data[7]};
        packet.from = ReadAddress(data, 14);
        packet.to = ReadAddress(data, 24);
    }
    return packet;
}

Bytes Build(const KPacket& packet)
{
    Bytes frame;
    Append(frame, packet.toMac);
    Append(frame, packet.fromMac);
    if (packet.arp != ArpOperation::None) {
        AppendNumber(frame, kArpType, 2);
        Append(frame, Bytes{0, 1, 8, 0, 6, 4, 0, static_cast<uint8_t>(packet.arp)});
        Append(frame, packet.fromMac);
        AppendAddress(frame, packet.from);
        Append(frame, packet.toMac);
        AppendAddress(frame, packet.to);
        return frame;
    }

    const Bytes data = BuildTransport(packet);
    AppendNumber(frame, kIpType, 2);
    // 30 bytes of data give 0x45000032: version 4, a header of five words and a total length of
    // 50. A total above 0xFFFF would run into the upper half.
    AppendNumber(frame, 0x45000000 | static_cast<uint32_t>(kIpHeader + data.size()), 4);
    Append(frame, Bytes{0, 0, 0, 0, 64, static_cast<uint8_t>(packet.protocol), 0, 0});
    AppendAddress(frame, packet.from);
    AppendAddress(frame, packet.to);
    Append(frame, data);
    MendIpChecksum(frame);
    return frame;
}

uint32_t ReadNumber(ByteView bytes, size_t offset, size_t size)
{
    uint32_t number = 0;
    for (const uint8_t byte : bytes.subspan(offset, size))
        number = number << 8 | byte;
    return number;
}

void AppendNumber(Bytes& bytes, uint32_t number, size_t size)
{
    // The size has already gone down in the body, so 0x0806 in two bytes is shifted by 8 and then
    // by 0.
    while (size-- > 0)
        bytes.push_back(static_cast<uint8_t>(number >> 8 * size));
}

void AppendAddress(Bytes& bytes, IPv4Address address)
{
    // Ip(192, 168, 1, 1) is 0x0101A8C0; swapped, it is written as 192, 168, 1, 1.
    AppendNumber(bytes, __builtin_bswap32(address), sizeof address);
}

void MendIpChecksum(std::span<uint8_t> frame)
{
    if (frame.size() < kEthernetHeader + kIpHeader || ReadNumber(frame, 12, 2) != kIpType)
        return;
    const auto ip = frame.subspan(kEthernetHeader);
    // A header length below 20 bytes or beyond the frame is clamped, so a frame with a wrong one
    // can be mended too. The size check above keeps the clamp's bounds in order.
    SetChecksum(ip.first(std::clamp<size_t>((ip[0] & 0xF) * 4, kIpHeader, ip.size())), 10);
}

Bytes Pattern(size_t length, uint8_t seed)
{
    Bytes bytes(length);
    // The values repeat only after 251 bytes, so data shifted by a power of two show up as
    // different.
    for (size_t at = 0; at < length; ++at)
        bytes[at] = static_cast<uint8_t>(at % 251 + seed);
    return bytes;
}

} // namespace NTest
