#include "packetbuilder/protocols/layers/TransportProtocols.h"

#include "packetbuilder/protocols/layers/ProtocolIPv4.h"

namespace {

using Role = FieldRole;

namespace NTcp {

using enum KProtocolTCP::Field;

constexpr KNamedValue kPorts[] = {{13400, "DoIP (13400)"}};

// clang-format off
constexpr KHeaderField kFlagBits[] = {
    Part(0, {Role::Bits, {kCwr, 104, 1}, "CWR", "TCP flag CWR = 1: Congestion Window Reduced"}),
    Part(1, {Role::Bits, {kEce, 105, 1}, "ECE", "TCP flag ECE = 1: ECN-Echo"}),
    Part(2, {Role::Bits, {kUrg, 106, 1}, "URG", "TCP flag URG = 1: Urgent pointer is valid"}),
    Part(3, {Role::Bits, {kAck, 107, 1}, "ACK", "TCP flag ACK = 1: Acknowledge value is valid"}),
    Part(4, {Role::Bits, {kPsh, 108, 1}, "PSH",
             "TCP flag PSH = 1: Forward data as fast as possible to responsible process"}),
    Part(5, {Role::Bits, {kRst, 109, 1}, "RST", "TCP flag RST = 1: Reset of connection"}),
    Part(6, {Role::Bits, {kSyn, 110, 1}, "SYN", "TCP flag SYN = 1: shows the connection establishment"}),
    Part(7, {Role::Bits, {kFin, 111, 1}, "FIN", "TCP flag FIN = 1: Sender has finished the data transmission"}),
};

constexpr KHeaderField kFields[] = {
    {Role::Choice,      {kSourcePort,             0, 16}, "Source Port",            "Source Port Field", kPorts},
    {Role::Choice,      {kDestinationPort,       16, 16}, "Destination Port",       "Destination Port Field", kPorts},
    {Role::Number,      {kSequenceNumber,        32, 32}, "Sequence Number",        "Sequence Number Field"},
    {Role::Number,      {kAcknowledgementNumber, 64, 32}, "Acknowledgement Number", "Acknowledgement Number Field"},
    {Role::HeaderWords, {kDataOffset,            96,  4}, "Data Offset",            "Data Offset (4 Bit) = 20 Bytes"},
    {Role::Number,      {kReserved,             100,  4}, "Reserved",               "Reserved Field (4 Bit)"},
    {Role::Bits,        {kFlags,                104,  8}, "Flags",                  "TCP Flag Field (8 Bit)",
     {}, {}, kFlagBits},
    {Role::Number,      {kWindow,               112, 16}, "Window",                 "Window Field"},
    {Role::Checksum,    {kChecksum,             128, 16}, "Checksum",               "TCP Checksum Field"},
    {Role::Number,      {kUrgentPointer,        144, 16}, "Urgent Pointer",         "Urgent Pointer Field"},
};
// clang-format on

constexpr KHeaderFormat kFormat = {
    .protocol = ProtocolId::Tcp,
    .checksum = ChecksumKind::Tcp,
    .fixedLength = 20,
    .fields = kFields,
    .firstOption = kFirstOption,
    .wordsCaption = "Data Offset (4 Bit)",
    .checksumCaption = "TCP Checksum",
};

} // namespace NTcp

namespace NUdp {

using enum KProtocolUDP::Field;

constexpr KNamedValue kPorts[] = {
    {13402, "DoIP (13402)"}, {13401, "DoIP (13401)"}, {13400, "DoIP (13400)"}, {67, "DHCP (67)"}, {68, "DHCP (68)"},
};

// clang-format off
constexpr KHeaderField kFields[] = {
    {Role::Choice,   {kSourcePort,       0, 16}, "Source Port",      "Source Port", kPorts},
    {Role::Choice,   {kDestinationPort, 16, 16}, "Destination Port", "Destination Port", kPorts},
    {Role::Length,   {kLength,          32, 16}, "Length",           "Length of UDP header and data [Byte]"},
    {Role::Checksum, {kChecksum,        48, 16}, "Checksum",         "UDP Header Checksum"},
};
// clang-format on

constexpr KHeaderFormat kFormat = {
    .protocol = ProtocolId::Udp,
    .checksum = ChecksumKind::Udp,
    .fixedLength = 8,
    .fields = kFields,
    .checksumIsOptional = true,
    .checksumCaption = "UDP Header Checksum",
    .tooLongFormat = " ( should be max. %u bytes, or packet is too small )",
};

} // namespace NUdp

} // namespace

std::optional<KPseudoHeader> KTransportProtocol::BuildPseudoHeader() const
{
    if (const auto* ip = dynamic_cast<const KProtocolIPv4*>(GetLowerLayer()))
        return ip->GetPseudoHeader();
    return std::nullopt;
}

KProtocolTCP::KProtocolTCP(KIProtocolContext& context) : KTransportProtocol(context, NTcp::kFormat) {}

KProtocolUDP::KProtocolUDP(KIProtocolContext& context) : KTransportProtocol(context, NUdp::kFormat) {}
