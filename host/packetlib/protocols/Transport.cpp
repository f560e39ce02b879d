// UDP, and TCP with its options.

#include "host/packetlib/engine/Options.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kSourcePort{0, 16};
constexpr Bits kDestinationPort{16, 16};

constexpr uint16_t kDhcpServerPort = 67;
constexpr uint16_t kDhcpClientPort = 68;

constexpr Successor kUdpServices[] = {
    {kDhcpServerPort, &kDhcp}, {kDhcpClientPort, &kDhcp}, {13400, &kDoIp}, {13401, &kDoIp}, {13402, &kDoIp},
};
constexpr Successor kTcpServices[] = {{13400, &kDoIp}, {13401, &kDoIp}, {13402, &kDoIp}};

const Protocol* FindService(std::span<const Successor> services, const KGroup& header)
{
    const Protocol* service = FindSuccessor(services, header[kDestinationPort]);
    return service ? service : FindSuccessor(services, header[kSourcePort]);
}

// UDP

constexpr Bits kUdpLength{32, 16};
constexpr Bits kUdpChecksum{48, 16};

const KFieldTable kUdpHeader = {
    {"Source Port", kSourcePort},
    {"Destination Port", kDestinationPort},
    {"Length", kUdpLength, Number, kByteCount},
    {"Checksum", kUdpChecksum, Checksum, {}, NToken::kUdpChecksum},
};

void DissectUdp(KDissector& d)
{
    const KGroup header = d.Take(kUdpHeader);
    d.Limit(header, kUdpLength, header.Offset());
    d.Continue(FindService(kUdpServices, header));
}

bool CarryOnUdp(ByteSpan packet, size_t offset, const Protocol& next)
{
    if (&next == &kDhcp)
        WriteBits(packet, kSourcePort.At(offset), kDhcpClientPort);
    return WriteSuccessor(packet, kDestinationPort.At(offset), kUdpServices, next);
}

constexpr uint8_t kUdpDefaults[] = {0xC0, 0x00, 0xC0, 0x01, 0, 0, 0, 0}; // between the first two dynamic ports

// TCP

constexpr Bits kDataOffset{96, 4};
constexpr Bits kTcpChecksum{128, 16};

const KFieldTable kTcpHeader = {
    {"Source Port", kSourcePort},
    {"Destination Port", kDestinationPort},
    {"Sequence Number", {32, 32}},
    {"Acknowledgement Number", {64, 32}},
    {"Data Offset", kDataOffset, Number, Unit("bytes", 4)},
    {"Reserved", {100, 4}, BitField},
    {"Flags", {104, 8}, BitField, Hex()},
    {"Congestion Window Reduced", {104, 1}, BitField, kFlag},
    {"ECN Echo", {105, 1}, BitField, kFlag},
    {"Urgent", {106, 1}, BitField, kFlag},
    {"Acknowledgement", {107, 1}, BitField, kFlag},
    {"Push", {108, 1}, BitField, kFlag},
    {"Reset", {109, 1}, BitField, kFlag},
    {"Synchronize", {110, 1}, BitField, kFlag},
    {"Finish", {111, 1}, BitField, kFlag},
    {"Window", {112, 16}},
    {"Checksum", kTcpChecksum, Checksum, {}, NToken::kTcpChecksum},
    {"Urgent Pointer", {144, 16}},
};

enum OptionType : uint8_t {
    kEndOfOptions = 0,
    kNoOperation = 1,
    kMaximumSegmentSize = 2,
    kWindowScale = 3,
    kSelectiveAck = 5,
    kTimestamps = 8,
};

constexpr NamedValue kOptionTypes[] = {
    {kEndOfOptions, "End of Options"},
    {kNoOperation, "No Operation"},
    {kMaximumSegmentSize, "Maximum Segment Size"},
    {kWindowScale, "Window Scale"},
    {4, "SACK Permitted"},
    {kSelectiveAck, "SACK"},
    {kTimestamps, "Timestamps"},
    {28, "User Timeout"},
    {29, "Authentication"},
    {30, "Multipath"},
    {34, "Fast Open"},
};

const KFieldTable kOptionHead = OptionHead(kOptionTypes);
const KFieldTable kSegmentSize = {{"Maximum Segment Size", {0, 16}, Number, kByteCount}};
const KFieldTable kShiftCount = {{"Shift Count", {0, 8}}};
const KFieldTable kAckBlock = {{"Left Edge", {0, 32}}, {"Right Edge", {32, 32}}};
const KFieldTable kTimes = {{"Timestamp", {0, 32}}, {"Timestamp Echo", {32, 32}}};

constexpr Body kOptionBodies[] = {
    {kMaximumSegmentSize, &kSegmentSize},
    {kWindowScale, &kShiftCount},
    {.type = kSelectiveAck, .fields = &kAckBlock, .repeated = true},
    {kTimestamps, &kTimes},
};
constexpr OptionFormat kOptions = {
    .head = kOptionHead,
    .bodies = kOptionBodies,
    .filler = kNoOperation,
    .terminator = kEndOfOptions,
};

void DissectTcp(KDissector& d)
{
    const KGroup header = d.Take(kTcpHeader);
    TakeHeaderOptions(d, kOptions, header, kDataOffset);
    // A segment without data, such as a bare acknowledgement, carries no message whatever its ports are.
    if (d.Room() != 0)
        d.Continue(FindService(kTcpServices, header));
}

constexpr uint8_t kTcpDefaults[] = {
    0xC0, 0x00, 0xC0, 0x01,             // between the first two dynamic ports
    0,    0,    0,    1,    0, 0, 0, 1, // sequence and acknowledgement numbers
    0x50, 0x18, 0x20, 0x00,             // no options; push and acknowledgement; the window
    0,    0,    0,    0,
};

} // namespace

constinit const Protocol kUdp = {
    .name = "UDP",
    .token = NToken::kUdp,
    .dissect = DissectUdp,
    .defaults = kUdpDefaults,
    .carrier = &kIPv4,
    .carry = CarryOnUdp,
    .checksum = {Coverage::Datagram, kUdpChecksum, kUdpNumber},
};

constinit const Protocol kTcp = {
    .name = "TCP",
    .token = NToken::kTcp,
    .dissect = DissectTcp,
    .defaults = kTcpDefaults,
    .carrier = &kIPv4,
    .carry = CarryBy<kDestinationPort, kTcpServices>,
    .checksum = {Coverage::Segment, kTcpChecksum, kTcpNumber},
};

} // namespace NPacketLib
