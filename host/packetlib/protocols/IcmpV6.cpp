// ICMP for IPv6, with neighbour discovery and multicast listener discovery.

#include "host/packetlib/engine/Options.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Icmp.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

enum Type : uint8_t {
    kUnreachable = 1,
    kPacketTooBig = 2,
    kTimeExceeded = 3,
    kParameterProblem = 4,
    kEchoRequest = 128,
    kEchoReply = 129,
    kListenerQuery = 130,
    kListenerReport = 131,
    kListenerDone = 132,
    kRouterSolicitation = 133,
    kRouterAdvertisement = 134,
    kNeighborSolicitation = 135,
    kNeighborAdvertisement = 136,
    kRedirect = 137,
    kListenerReportV2 = 143,
};

constexpr NamedValue kTypes[] = {
    {kUnreachable, "Destination Unreachable"},
    {kPacketTooBig, "Packet Too Big"},
    {kTimeExceeded, "Time Exceeded"},
    {kParameterProblem, "Parameter Problem"},
    {kEchoRequest, "Echo Request"},
    {kEchoReply, "Echo Reply"},
    {kListenerQuery, "Multicast Listener Query"},
    {kListenerReport, "Multicast Listener Report"},
    {kListenerDone, "Multicast Listener Done"},
    {kRouterSolicitation, "Router Solicitation"},
    {kRouterAdvertisement, "Router Advertisement"},
    {kNeighborSolicitation, "Neighbor Solicitation"},
    {kNeighborAdvertisement, "Neighbor Advertisement"},
    {kRedirect, "Redirect"},
    {kListenerReportV2, "Multicast Listener Report, version 2"},
};

constexpr NamedValue kUnreachableCodes[] = {
    {0, "No route"},
    {1, "Communication prohibited"},
    {2, "Beyond the source address's scope"},
    {3, "Address unreachable"},
    {4, "Port unreachable"},
    {5, "Source address against policy"},
    {6, "Route rejected"},
};
constexpr NamedValue kTimeCodes[] = {{0, "Hop limit exceeded"}, {1, "Reassembly time exceeded"}};
constexpr NamedValue kProblemCodes[] = {
    {0, "Erroneous header field"}, {1, "Unknown next header"}, {2, "Unknown option"}};
constexpr NamedValue kPreferences[] = {{0, "Medium"}, {1, "High"}, {3, "Low"}};

/// Where version 2 of listener discovery counts the records of a report, and the sources of a record or a query.
constexpr Bits kListLength{16, 16};

const KFieldTable kTypeField = {{"Type", kIcmpType, Number, Named(kTypes)}};
const KFieldTable kChecksumField = {{"Checksum", {0, 16}, Checksum, {}, NToken::kIcmpV6Checksum}};
const KFieldTable kUnreachableCode = IcmpCode(kUnreachableCodes);
const KFieldTable kTimeCode = IcmpCode(kTimeCodes);
const KFieldTable kProblemCode = IcmpCode(kProblemCodes);

const KFieldTable kMtu = {{"MTU", {0, 32}, Number, kByteCount}};
const KFieldTable kPointer = {{"Pointer", {0, 32}}};
const KFieldTable kRecordCount = {{"Reserved", {0, 16}}, {"Number of Records", kListLength}};

const KFieldTable kListener = {
    {"Maximum Response Delay", {0, 16}, Number, kMilliseconds},
    {"Reserved", {16, 16}},
    {"Multicast Address", {32, 128}, IPv6},
};

const KFieldTable kRouter = {
    {"Current Hop Limit", {0, 8}},
    {"Flags", {8, 8}, BitField, Hex()},
    {"Managed Addresses", {8, 1}, BitField, kFlag},
    {"Other Configuration", {9, 1}, BitField, kFlag},
    {"Home Agent", {10, 1}, BitField, kFlag},
    {"Router Preference", {11, 2}, BitField, Named(kPreferences)},
    {"Proxy", {13, 1}, BitField, kFlag},
    {"Router Lifetime", {16, 16}, Number, kSeconds},
    {"Reachable Time", {32, 32}, Number, kMilliseconds},
    {"Retransmission Timer", {64, 32}, Number, kMilliseconds},
};

const KFieldTable kSoughtNeighbor = {{"Reserved", {0, 32}}, {"Target Address", {32, 128}, IPv6}};

const KFieldTable kNeighbor = {
    {"Flags", {0, 32}, Number, Hex()},     {"Router", {0, 1}, BitField, kFlag}, {"Solicited", {1, 1}, BitField, kFlag},
    {"Override", {2, 1}, BitField, kFlag}, {"Target Address", {32, 128}, IPv6},
};

const KFieldTable kBetterHop = {
    {"Reserved", {0, 32}},
    {"Target Address", {32, 128}, IPv6},
    {"Destination Address", {160, 128}, IPv6},
};

constexpr IcmpMessage kMessages[] = {
    {kEchoRequest, &kIcmpEcho},
    {kEchoReply, &kIcmpEcho},
    {kUnreachable, &kIcmpUnused, &kUnreachableCode},
    {kPacketTooBig, &kMtu},
    {kTimeExceeded, &kIcmpUnused, &kTimeCode},
    {kParameterProblem, &kPointer, &kProblemCode},
    {kListenerQuery, &kListener},
    {kListenerReport, &kListener},
    {kListenerDone, &kListener},
    {kRouterSolicitation, &kIcmpUnused},
    {kRouterAdvertisement, &kRouter},
    {kNeighborSolicitation, &kSoughtNeighbor},
    {kNeighborAdvertisement, &kNeighbor},
    {kRedirect, &kBetterHop},
    {kListenerReportV2, &kRecordCount},
};

enum OptionType : uint8_t { kSourceMac = 1, kTargetMac = 2, kPrefixInformation = 3, kLinkMtu = 5, kDnsServers = 25 };

constexpr NamedValue kOptionTypes[] = {
    {kSourceMac, "Source Link-Layer Address"},
    {kTargetMac, "Target Link-Layer Address"},
    {kPrefixInformation, "Prefix Information"},
    {4, "Redirected Header"},
    {kLinkMtu, "MTU"},
    {14, "Nonce"},
    {24, "Route Information"},
    {kDnsServers, "Recursive DNS Server"},
    {31, "DNS Search List"},
};

constexpr size_t kOptionUnit = 8;

const KFieldTable kOptionHead = OptionHead(kOptionTypes, Unit("bytes", kOptionUnit));
const KFieldTable kLinkAddress = {{"Link-Layer Address", {0, 48}, Mac}};
const KFieldTable kMtuOption = {{"Reserved", {0, 16}}, {"MTU", {16, 32}, Number, kByteCount}};

const KFieldTable kPrefix = {
    {"Prefix Length", {0, 8}, Number, Unit("bits")},
    {"Prefix Flags", {8, 8}, BitField, Hex()},
    {"On-Link", {8, 1}, BitField, kFlag},
    {"Autonomous Configuration", {9, 1}, BitField, kFlag},
    {"Router Address", {10, 1}, BitField, kFlag},
    {"Valid Lifetime", {16, 32}, Number, kSeconds},
    {"Preferred Lifetime", {48, 32}, Number, kSeconds},
    {"Reserved", {80, 32}},
    {"Prefix", {112, 128}, IPv6},
};

const KFieldTable kDnsServer = {
    {"Reserved", {0, 16}},
    {"Lifetime", {16, 32}, Number, kSeconds},
    {"DNS Server", {48, 128}, IPv6},
    {"Further Servers", {176, kRest}, Bytes},
};

constexpr Body kOptionBodies[] = {
    {kSourceMac, &kLinkAddress}, {kTargetMac, &kLinkAddress}, {kPrefixInformation, &kPrefix},
    {kLinkMtu, &kMtuOption},     {kDnsServers, &kDnsServer},
};
constexpr OptionFormat kOptions = {.head = kOptionHead, .bodies = kOptionBodies, .lengthUnit = kOptionUnit};

constexpr Bits kAuxiliaryLength{8, 8};
constexpr size_t kWordSize = 4;

constexpr NamedValue kRecordTypes[] = {
    {1, "Mode is include"},   {2, "Mode is exclude"},   {3, "Change to include"},
    {4, "Change to exclude"}, {5, "Allow new sources"}, {6, "Block old sources"},
};

const KFieldTable kSource = {{"Source Address", {0, 128}, IPv6}};

const KFieldTable kQueryV2 = {
    {"Suppress Router Processing", {4, 1}, BitField, kFlag},
    {"Robustness", {5, 3}},
    {"Query Interval Code", {8, 8}},
    {"Number of Sources", kListLength},
};

const KFieldTable kRecord = {
    {"Address Record", {0, kRest}, Bytes},
    {"Record Type", {0, 8}, Number, Named(kRecordTypes)},
    {"Auxiliary Data Length", kAuxiliaryLength, Number, Unit("bytes", kWordSize)},
    {"Number of Sources", kListLength},
    {"Multicast Address", {32, 128}, IPv6},
};

void TakeRecords(KDissector& d, const KGroup& header, Bits countField)
{
    for (uint64_t count = header[countField]; count > 0; --count) {
        const KGroup record = d.Here();
        const size_t size =
            kRecord.Size() + record[kListLength] * kSource.Size() + record[kAuxiliaryLength] * kWordSize;
        if (size > d.Room())
            return d.Warn(header.Locate(countField), kNoRoom);
        d.Show(kRecord, size);
        d.MoveTo(record.Offset() + kRecord.Size());
        d.TakeList(kSource, record.Locate(kListLength));
        d.MoveTo(record.Offset() + size);
    }
}

void Dissect(KDissector& d)
{
    const KGroup header = d.Here();
    const uint64_t type = header[kIcmpType];
    TakeIcmpHeader(d, {kTypeField, kChecksumField, kMessages});
    d.EndHeader();
    if (type >= kRouterSolicitation && type <= kRedirect)
        TakeOptions(d, kOptions, d.Position() + d.Room());
    else if (type == kListenerQuery && d.Room() >= kQueryV2.Size())
        d.TakeList(kSource, d.Take(kQueryV2).Locate(kListLength));
    else if (type == kListenerReportV2)
        TakeRecords(d, header, kListLength.At(kIcmpChecksum.EndByte()));
}

constexpr uint8_t kDefaults[] = {kEchoRequest, 0, 0, 0, 0, 1, 0, 1};

} // namespace

constinit const Protocol kIcmpV6 = {
    .name = "ICMPv6",
    .token = NToken::kIcmpV6,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carrier = &kIPv6,
    .checksum = {Coverage::Segment, kIcmpChecksum, kIcmpV6Number},
};

} // namespace NPacketLib
