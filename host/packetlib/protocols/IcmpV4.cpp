// ICMP for IPv4.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Icmp.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

enum Type : uint8_t {
    kEchoReply = 0,
    kUnreachable = 3,
    kSourceQuench = 4,
    kRedirect = 5,
    kEchoRequest = 8,
    kRouterAdvertisement = 9,
    kRouterSolicitation = 10,
    kTimeExceeded = 11,
    kParameterProblem = 12,
    kTimestampRequest = 13,
    kTimestampReply = 14,
    kInformationRequest = 15,
    kInformationReply = 16,
    kMaskRequest = 17,
    kMaskReply = 18,
};

constexpr NamedValue kTypes[] = {
    {kEchoReply, "Echo Reply"},
    {kUnreachable, "Destination Unreachable"},
    {kSourceQuench, "Source Quench"},
    {kRedirect, "Redirect"},
    {kEchoRequest, "Echo Request"},
    {kRouterAdvertisement, "Router Advertisement"},
    {kRouterSolicitation, "Router Solicitation"},
    {kTimeExceeded, "Time Exceeded"},
    {kParameterProblem, "Parameter Problem"},
    {kTimestampRequest, "Timestamp Request"},
    {kTimestampReply, "Timestamp Reply"},
    {kInformationRequest, "Information Request"},
    {kInformationReply, "Information Reply"},
    {kMaskRequest, "Address Mask Request"},
    {kMaskReply, "Address Mask Reply"},
};

constexpr NamedValue kUnreachableCodes[] = {
    {0, "Network unreachable"},
    {1, "Host unreachable"},
    {2, "Protocol unreachable"},
    {3, "Port unreachable"},
    {4, "Fragmentation needed"},
    {5, "Source route failed"},
    {6, "Network unknown"},
    {7, "Host unknown"},
    {8, "Source host isolated"},
    {9, "Network prohibited"},
    {10, "Host prohibited"},
    {11, "Network unreachable for this service"},
    {12, "Host unreachable for this service"},
    {13, "Communication prohibited"},
    {14, "Host precedence violation"},
    {15, "Precedence cut-off"},
};
constexpr NamedValue kRedirectCodes[] = {
    {0, "For the network"},
    {1, "For the host"},
    {2, "For the service and network"},
    {3, "For the service and host"},
};
constexpr NamedValue kTimeCodes[] = {{0, "Time to live exceeded"}, {1, "Reassembly time exceeded"}};
constexpr NamedValue kProblemCodes[] = {{0, "See the pointer"}, {1, "Required option missing"}, {2, "Bad length"}};

const KFieldTable kTypeField = {{"Type", kIcmpType, Number, Named(kTypes)}};
const KFieldTable kChecksumField = {{"Checksum", {0, 16}, Checksum, {}, NToken::kIcmpV4Checksum}};
const KFieldTable kUnreachableCode = IcmpCode(kUnreachableCodes);
const KFieldTable kRedirectCode = IcmpCode(kRedirectCodes);
const KFieldTable kTimeCode = IcmpCode(kTimeCodes);
const KFieldTable kProblemCode = IcmpCode(kProblemCodes);

const KFieldTable kNextHopMtu = {{"Unused", {0, 16}}, {"Next-Hop MTU", {16, 16}, Number, kByteCount}};
const KFieldTable kGateway = {{"Gateway", {0, 32}, IPv4}};
const KFieldTable kPointer = {{"Pointer", {0, 8}}, {"Unused", {8, 24}}};

constexpr Bits kRouterCount{0, 8};

const KFieldTable kAdvertisement = {
    {"Number of Addresses", kRouterCount},
    {"Address Entry Size", {8, 8}, Number, Unit("bytes", 4)},
    {"Lifetime", {16, 16}, Number, kSeconds},
};
const KFieldTable kRouter = {{"Router Address", {0, 32}, IPv4}, {"Preference Level", {32, 32}, Number, SignedUnit("")}};

const KFieldTable kTimestamps = {
    {"Identifier", {0, 16}, Number, Hex()},
    {"Sequence Number", {16, 16}},
    {"Originate Timestamp", {32, 32}, Number, Unit("ms after midnight")},
    {"Receive Timestamp", {64, 32}, Number, Unit("ms after midnight")},
    {"Transmit Timestamp", {96, 32}, Number, Unit("ms after midnight")},
};

const KFieldTable kMask = {
    {"Identifier", {0, 16}, Number, Hex()},
    {"Sequence Number", {16, 16}},
    {"Address Mask", {32, 32}, IPv4},
};

constexpr IcmpMessage kMessages[] = {
    {kEchoReply, &kIcmpEcho},
    {kEchoRequest, &kIcmpEcho},
    {kUnreachable, &kNextHopMtu, &kUnreachableCode},
    {kSourceQuench, &kIcmpUnused},
    {kRedirect, &kGateway, &kRedirectCode},
    {kRouterAdvertisement, &kAdvertisement},
    {kRouterSolicitation, &kIcmpUnused},
    {kTimeExceeded, &kIcmpUnused, &kTimeCode},
    {kParameterProblem, &kPointer, &kProblemCode},
    {kTimestampRequest, &kTimestamps},
    {kTimestampReply, &kTimestamps},
    {kInformationRequest, &kIcmpEcho},
    {kInformationReply, &kIcmpEcho},
    {kMaskRequest, &kMask},
    {kMaskReply, &kMask},
};

void Dissect(KDissector& d)
{
    const KGroup header = d.Here();
    TakeIcmpHeader(d, {kTypeField, kChecksumField, kMessages});
    d.EndHeader();
    if (header[kIcmpType] == kRouterAdvertisement)
        d.TakeList(kRouter, header.Locate(kRouterCount.At(kIcmpChecksum.EndByte())));
}

constexpr uint8_t kDefaults[] = {kEchoRequest, 0, 0, 0, 0, 1, 0, 1};

} // namespace

constinit const Protocol kIcmpV4 = {
    .name = "ICMPv4",
    .token = NToken::kIcmpV4,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carrier = &kIPv4,
    .checksum = {Coverage::Message, kIcmpChecksum},
};

} // namespace NPacketLib
