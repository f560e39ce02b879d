#include "packetbuilder/protocols/layers/ProtocolIPv4.h"

namespace {

using enum KProtocolIPv4::Field;
using Role = FieldRole;

constexpr KNamedValue kVersionChoices[] = {{4, "IPv4 (4)"}};
constexpr KNamedValue kVersionTexts[] = {{4, "Version information (4 Bit) IPv4"},
                                         {6, "Version information (4 Bit) IPv6 - should be IPv4 (4)"}};
constexpr KNamedValue kReservedChoices[] = {{0, "Reserved, must be zero (0)"}};
constexpr KNamedValue kDontFragmentChoices[] = {{1, "Don't Fragment (1)"}, {0, "May Fragment   (0)"}};
constexpr KNamedValue kDontFragmentTexts[] = {{1, "Don't Fragment"}, {0, "May Fragment"}};
constexpr KNamedValue kMoreFragmentsChoices[] = {{1, "More Fragments (1)"}, {0, "Last Fragment  (0)"}};
constexpr KNamedValue kMoreFragmentsTexts[] = {{1, "More Fragments"}, {0, "Last Fragment"}};
constexpr KNamedValue kProtocolChoices[] = {{17, "UDP (17)"}, {6, "TCP (6)"}, {1, "ICMPv4 (1)"}};

// clang-format off
constexpr KHeaderField kDsBits[] = {
    Part(0, {Role::Bits, {kDscp, 8, 6}, "DSCP", "Differentiated Service Codepoint (6 Bit)"}),
    Part(6, {Role::Bits, {kEcn,  8, 2}, "ECN",  "Explicit Congestion Notification (2 Bit)"}),
};

constexpr KHeaderField kFlagBits[] = {
    Part(0, {Role::Bits, {kReservedFlag,  48, 1}, "Reserved Flag",  "Reserved - should be zero", kReservedChoices}),
    Part(1, {Role::Bits, {kDontFragment,  48, 1}, "Don't Fragment", "Indicates fragmentation",
             kDontFragmentChoices, kDontFragmentTexts}),
    Part(2, {Role::Bits, {kMoreFragments, 48, 1}, "More Fragments", "Indicates that more fragments will follow",
             kMoreFragmentsChoices, kMoreFragmentsTexts}),
};

constexpr KHeaderField kFields[] = {
    {Role::Version,     {kVersion,          0,  4}, "Version",
     "Version information (4 Bit) - should be IPv4 (4)", kVersionChoices, kVersionTexts},
    {Role::HeaderWords, {kHeaderLength,     4,  4}, "Header Length",   "Internet Header Length (4 Bit)"},
    {Role::Bits,        {kDsField,          8,  8}, "DS Field",        "Differentiated Service Field", {}, {}, kDsBits},
    {Role::Length,      {kTotalLength,     16, 16}, "Total Length",    "Total Length Field [Byte]"},
    {Role::Number,      {kIdentification,  32, 16}, "Identification",  "Identification Field"},
    {Role::Bits,        {kControlFlags,    48,  3}, "Control Flags",   "Control Flags (3 Bit)", {}, {}, kFlagBits},
    {Role::Number,      {kFragmentOffset,  51, 13}, "Fragment Offset", "Fragmentation Offset Field (13 Bit)"},
    {Role::Number,      {kTimeToLive,      64,  8}, "Time to Live",    "Time to Live"},
    {Role::Choice,      {kProtocol,        72,  8}, "Protocol",        "Protocol Field", kProtocolChoices},
    {Role::Checksum,    {kChecksum,        80, 16}, "Checksum",        "IP Header Checksum"},
    {Role::Address,     {kSource,          96, 32}, "Source",          "IP Source Address"},
    {Role::Address,     {kDestination,    128, 32}, "Destination",     "IP Destination Address"},
};
// clang-format on

constexpr KHeaderFormat kFormat = {
    .protocol = ProtocolId::IPv4,
    .checksum = ChecksumKind::IPv4,
    .fixedLength = 20,
    .fields = kFields,
    .firstOption = kFirstOption,
    .wordsCaption = "Internet Header Length (4 Bit)",
    .checksumCaption = "IP Header Checksum",
    .tooLongFormat = " ( should be max. %u bytes, or packet is too small)",
};

} // namespace

KProtocolIPv4::KProtocolIPv4(KIProtocolContext& context) : KTableProtocol(context, kFormat) {}

KPseudoHeader KProtocolIPv4::GetPseudoHeader() const
{
    return {ReadAddress(kSource), ReadAddress(kDestination), static_cast<uint8_t>(ReadNumber(kProtocol)),
            static_cast<uint16_t>(*ReadLengthField())};
}

uint32_t KProtocolIPv4::GetAvailableLength() const
{
    return GetFrame() ? LengthAfter(GetFrame()->GetLength(), GetBitOffset() / 8) : 0;
}
