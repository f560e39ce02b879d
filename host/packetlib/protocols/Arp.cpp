// ARP and RARP, for IPv4 over Ethernet addresses.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kHardwareSize{32, 8};
constexpr Bits kProtocolSize{40, 8};
constexpr uint8_t kMacSize = 6;
constexpr uint8_t kIPv4Size = 4;

constexpr NamedValue kOperations[] = {
    {1, "Request"},       {2, "Reply"},           {3, "Reverse request"},
    {4, "Reverse reply"}, {8, "Inverse request"}, {9, "Inverse reply"},
};

const KFieldTable kHeader = {
    {"Hardware Type", {0, 16}, Number, Named(kHardwareTypes)},
    {"Protocol Type", {16, 16}, Number, Hex(kEtherTypes)},
    {"Hardware Address Size", kHardwareSize, Number, kByteCount},
    {"Protocol Address Size", kProtocolSize, Number, kByteCount},
    {"Operation", {48, 16}, Number, Named(kOperations)},
};

KFieldTable AddressFields(Token senderMac, Token senderIp, Token targetMac, Token targetIp)
{
    return {
        {"Sender MAC Address", {0, 48}, Mac, {}, senderMac},
        {"Sender IP Address", {48, 32}, IPv4, {}, senderIp},
        {"Target MAC Address", {80, 48}, Mac, {}, targetMac},
        {"Target IP Address", {128, 32}, IPv4, {}, targetIp},
    };
}

const KFieldTable kArpAddresses =
    AddressFields(NToken::kArpSenderMac, NToken::kArpSenderIp, NToken::kArpTargetMac, NToken::kArpTargetIp);
const KFieldTable kRarpAddresses =
    AddressFields(NToken::kRarpSenderMac, NToken::kRarpSenderIp, NToken::kRarpTargetMac, NToken::kRarpTargetIp);

template <const KFieldTable& addresses>
void Dissect(KDissector& d)
{
    const KGroup header = d.Take(kHeader);
    if (header[kHardwareSize] != kMacSize)
        d.Warn(header.Locate(kHardwareSize), "A MAC address has 6 bytes");
    if (header[kProtocolSize] != kIPv4Size)
        d.Warn(header.Locate(kProtocolSize), "An IPv4 address has 4 bytes");
    d.Take(addresses);
}

constexpr uint8_t kArpDefaults[] = {
    0, 1, 8, 0, 6, 4, 0,   1,         // a request
    2, 0, 0, 0, 0, 1, 192, 168, 0, 1, // sender
    0, 0, 0, 0, 0, 0, 192, 168, 0, 2, // target
};

constexpr uint8_t kRarpDefaults[] = {
    0, 1, 8, 0, 6, 4, 0, 3,       // a reverse request
    2, 0, 0, 0, 0, 1, 0, 0, 0, 0, // sender
    2, 0, 0, 0, 0, 1, 0, 0, 0, 0, // target
};

} // namespace

constinit const Protocol kArp = {
    .name = "ARP",
    .token = NToken::kArp,
    .dissect = Dissect<kArpAddresses>,
    .defaults = kArpDefaults,
};

constinit const Protocol kRarp = {
    .name = "RARP",
    .token = NToken::kRarp,
    .dissect = Dissect<kRarpAddresses>,
    .defaults = kRarpDefaults,
};

} // namespace NPacketLib
