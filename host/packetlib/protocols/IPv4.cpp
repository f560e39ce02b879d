// IPv4 with its options.

#include "host/packetlib/engine/Options.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kVersion{0, 4};
constexpr Bits kHeaderLength{4, 4};
constexpr Bits kTotalLength{16, 16};
constexpr Bits kMoreFragments{50, 1};
constexpr Bits kFragmentOffset{51, 13};
constexpr Bits kProtocol{72, 8};
constexpr Bits kChecksum{80, 16};
constexpr Bits kSource{96, 32};
constexpr Bits kDestination{128, 32};
constexpr size_t kWordSize = 4;

const KFieldTable kHeader = {
    {"Version", kVersion},
    {"Header Length", kHeaderLength, Number, Unit("bytes", kWordSize)},
    {"Differentiated Services", {8, 8}, Number, Hex()},
    {"Code Point", {8, 6}, BitField, Named(kCodePoints)},
    {"Congestion Notification", {14, 2}, BitField, Named(kCongestionMarks)},
    {"Total Length", kTotalLength, Number, kByteCount},
    {"Identification", {32, 16}, Number, Hex()},
    {"Flags", {48, 3}, BitField},
    {"Reserved", {48, 1}, BitField},
    {"Don't Fragment", {49, 1}, BitField, kFlag},
    {"More Fragments", kMoreFragments, BitField, kFlag},
    {"Fragment Offset", kFragmentOffset, Number, Unit("bytes", 8)},
    {"Time to Live", {64, 8}},
    {"Protocol", kProtocol, Number, Named(kIpProtocols)},
    {"Header Checksum", kChecksum, Checksum, {}, NToken::kIPv4Checksum},
    {"Source", kSource, IPv4, {}, NToken::kIPv4Source},
    {"Destination", kDestination, IPv4, {}, NToken::kIPv4Destination},
};

enum OptionType : uint8_t {
    kEndOfOptions = 0,
    kNoOperation = 1,
    kRecordRoute = 7,
    kTimestamp = 68,
    kLooseSourceRoute = 131,
    kStreamIdentifier = 136,
    kStrictSourceRoute = 137,
    kRouterAlert = 148,
};

constexpr NamedValue kOptionTypes[] = {
    {kEndOfOptions, "End of Options"},
    {kNoOperation, "No Operation"},
    {kRecordRoute, "Record Route"},
    {kTimestamp, "Timestamp"},
    {130, "Security"},
    {kLooseSourceRoute, "Loose Source Route"},
    {kStreamIdentifier, "Stream Identifier"},
    {kStrictSourceRoute, "Strict Source Route"},
    {kRouterAlert, "Router Alert"},
};

constexpr NamedValue kTimestampForms[] = {{0, "Times only"}, {1, "Addresses and times"}, {3, "Given addresses"}};

constexpr Bits kRoutePointer{0, 8};

const KFieldTable kOptionHead = OptionHead(kOptionTypes);
const KFieldTable kRoute = {{"Pointer", kRoutePointer}, {"Route", {8, kRest}, Bytes}};
const KFieldTable kAlert = {{"Alert Value", {0, 16}}};
const KFieldTable kStream = {{"Stream ID", {0, 16}}};

const KFieldTable kTimestamps = {
    {"Pointer", {0, 8}},
    {"Overflow", {8, 4}},
    {"Form", {12, 4}, Number, Named(kTimestampForms)},
    {"Timestamps", {16, kRest}, Bytes},
};

constexpr Body kOptionBodies[] = {
    {kRecordRoute, &kRoute},      {kTimestamp, &kTimestamps},    {kStreamIdentifier, &kStream},
    {kLooseSourceRoute, &kRoute}, {kStrictSourceRoute, &kRoute}, {kRouterAlert, &kAlert},
};

/// Until a source route is used up, the packet is bound for its last address, and the checksums above cover that.
void NoticeSourceRoute(KDissector& d, const KGroup& option, size_t size)
{
    const uint64_t type = option[kOptionType];
    if ((type == kLooseSourceRoute || type == kStrictSourceRoute) &&
        size >= kOptionHeadSize + kRoute.Size() + kWordSize && option[kRoutePointer.At(kOptionHeadSize)] <= size)
        d.SetFinalDestination(option.Offset() + size - kWordSize);
}

constexpr OptionFormat kOptions = {
    .head = kOptionHead,
    .bodies = kOptionBodies,
    .filler = kNoOperation,
    .terminator = kEndOfOptions,
    .notice = NoticeSourceRoute,
};

void Dissect(KDissector& d)
{
    const KGroup header = d.Take(kHeader);
    d.SetEndpoints(header.Locate(kSource), header.Locate(kDestination));
    if (header[kVersion] != 4)
        d.Warn(header.Locate(kVersion), "Should be 4");
    TakeHeaderOptions(d, kOptions, header, kHeaderLength);
    d.Limit(header, kTotalLength, header.Offset());

    if (header[kMoreFragments])
        d.SetFragment();
    if (header[kFragmentOffset] == 0)
        d.Continue(FindSuccessor(kIpSuccessors, header[kProtocol]));
}

constexpr uint8_t kDefaults[] = {
    0x45, 0,   0, 0, 0, 0, 0, 0, // no options, no fragment
    64,   253, 0, 0,             // time to live, and a protocol for experiments
    192,  168, 0, 1,             // source
    192,  168, 0, 2,             // destination
};

} // namespace

constinit const Protocol kIPv4 = {
    .name = "IPv4",
    .token = NToken::kIPv4,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carry = CarryBy<kProtocol, kIpSuccessors>,
    .checksum = {Coverage::Header, kChecksum},
};

} // namespace NPacketLib
