// IPv6 with its extension headers.

#include "host/packetlib/engine/Options.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kVersion{0, 4};
constexpr Bits kPayloadLength{32, 16};
constexpr Bits kNextHeader{48, 8};
constexpr Bits kSource{64, 128};
constexpr Bits kDestination{192, 128};

const KFieldTable kHeader = {
    {"Version", kVersion},
    {"Traffic Class", {4, 8}, Number, Hex()},
    {"Code Point", {4, 6}, BitField, Named(kCodePoints)},
    {"Congestion Notification", {10, 2}, BitField, Named(kCongestionMarks)},
    {"Flow Label", {12, 20}, Number, Hex()},
    {"Payload Length", kPayloadLength, Number, kByteCount, NToken::kIPv6PayloadLength},
    {"Next Header", kNextHeader, Number, Named(kIpProtocols)},
    {"Hop Limit", {56, 8}},
    {"Source", kSource, IPv6, {}, NToken::kIPv6Source},
    {"Destination", kDestination, IPv6, {}, NToken::kIPv6Destination},
};

enum ExtensionType : uint8_t {
    kHopByHop = 0,
    kRouting = 43,
    kFragment = 44,
    kAuthentication = 51,
    kDestinationOptions = 60
};
enum RoutingType : uint8_t { kSourceRoute = 0, kMobility = 2, kSegmentRouting = 4 };

constexpr Bits kExtensionNext{0, 8};
constexpr Bits kExtensionLength{8, 8};
constexpr Bits kRoutingType{16, 8};
constexpr Bits kSegmentsLeft{24, 8};
constexpr Bits kFragmentOffset{16, 13};
constexpr Bits kMoreFragments{31, 1};
constexpr size_t kMinExtensionSize = 8;

constexpr NamedValue kRoutingTypes[] = {
    {kSourceRoute, "Source route"},
    {kMobility, "Mobile IPv6"},
    {3, "RPL source route"},
    {kSegmentRouting, "Segment routing"},
};

constexpr Field kNextField{"Next Header", kExtensionNext, Number, Named(kIpProtocols)};
constexpr Field kLengthField{"Extension Length", kExtensionLength, Number, Unit("bytes after the first 8", 8)};

const KFieldTable kHopByHopFields = {{"Hop-by-Hop Options", {0, kRest}, Bytes}, kNextField, kLengthField};
const KFieldTable kDestinationFields = {{"Destination Options", {0, kRest}, Bytes}, kNextField, kLengthField};

const KFieldTable kRoutingFields = {
    {"Routing Header", {0, kRest}, Bytes},
    kNextField,
    kLengthField,
    {"Routing Type", kRoutingType, Number, Named(kRoutingTypes)},
    {"Segments Left", kSegmentsLeft},
    {"Type-Specific Data", {32, 32}, Number, Hex()},
};
const KFieldTable kRouteAddress = {{"Address", {0, 128}, IPv6}};

const KFieldTable kFragmentFields = {
    {"Fragment Header", {0, kRest}, Bytes},
    kNextField,
    {"Reserved", {8, 8}},
    {"Fragment Offset", kFragmentOffset, Number, Unit("bytes", 8)},
    {"Reserved Flags", {29, 2}, BitField},
    {"More Fragments", kMoreFragments, BitField, kFlag},
    {"Identification", {32, 32}, Number, Hex()},
};

const KFieldTable kAuthenticationFields = {
    {"Authentication Header", {0, kRest}, Bytes},
    kNextField,
    {"Extension Length", kExtensionLength, Number, Unit("bytes after the first 8", 4)},
    {"Reserved", {16, 16}},
    {"Security Parameters Index", {32, 32}, Number, Hex()},
    {"Sequence Number", {64, 32}},
    {"Integrity Check Value", {96, kRest}, Bytes},
};

constexpr Body kExtensions[] = {
    {kHopByHop, &kHopByHopFields},
    {kRouting, &kRoutingFields},
    {kFragment, &kFragmentFields},
    {kAuthentication, &kAuthenticationFields},
    {kDestinationOptions, &kDestinationFields},
};

enum OptionType : uint8_t { kPad1 = 0, kRouterAlert = 5, kJumboPayload = 194, kHomeAddress = 201 };

constexpr NamedValue kOptionTypes[] = {
    {kPad1, "Pad1"},
    {1, "PadN"},
    {4, "Tunnel Encapsulation Limit"},
    {kRouterAlert, "Router Alert"},
    {kJumboPayload, "Jumbo Payload"},
    {kHomeAddress, "Home Address"},
};
constexpr NamedValue kAlerts[] = {{0, "Multicast listener discovery"}, {1, "RSVP"}, {2, "Active networks"}};

const KFieldTable kOptionHead = OptionHead(kOptionTypes);
const KFieldTable kAlert = {{"Alert Value", {0, 16}, Number, Named(kAlerts)}};
const KFieldTable kJumboLength = {{"Jumbo Payload Length", {0, 32}, Number, kByteCount}};

constexpr Body kOptionBodies[] = {
    {kRouterAlert, &kAlert}, {kJumboPayload, &kJumboLength}, {kHomeAddress, &kRouteAddress}};
constexpr OptionFormat kOptions = {
    .head = kOptionHead, .bodies = kOptionBodies, .uncounted = kOptionHeadSize, .filler = kPad1};

size_t ExtensionSize(uint32_t type, const KGroup& extension)
{
    if (type == kFragment)
        return kMinExtensionSize;
    return kMinExtensionSize + extension[kExtensionLength] * (type == kAuthentication ? 4 : 8);
}

/// Until the route is used up, the packet is bound for its last stop, and the checksums above cover that.
void TakeRoute(KDissector& d, const KGroup& extension, size_t end)
{
    const uint64_t type = extension[kRoutingType];
    const size_t count = (end - d.Position()) / kRouteAddress.Size();
    if (type != kSourceRoute && type != kMobility && type != kSegmentRouting)
        return;
    // Segment routing lists the stops backwards.
    const size_t lastStop = type == kSegmentRouting ? 0 : count - 1;
    for (size_t i = 0; i < count; ++i) {
        const KGroup stop = d.Take(kRouteAddress);
        if (i == lastStop && extension[kSegmentsLeft] != 0)
            d.SetFinalDestination(stop.Offset());
    }
}

/// Takes the extension header at the cursor. Fails when nothing that can be read follows it.
bool TakeExtension(KDissector& d, const Body& body, size_t size)
{
    const KGroup extension = d.Show(*body.fields, size);
    const size_t end = extension.Offset() + size;
    d.MoveTo(extension.Offset() + body.fields->Size());
    if (body.type == kHopByHop || body.type == kDestinationOptions)
        TakeOptions(d, kOptions, end);
    else if (body.type == kRouting)
        TakeRoute(d, extension, end);
    else if (body.type == kFragment && extension[kMoreFragments])
        d.SetFragment();
    d.MoveTo(end);
    return body.type != kFragment || extension[kFragmentOffset] == 0;
}

/// An extension header that can't be right stays data, so that the fixed header is there to mend it.
void FollowNextHeader(KDissector& d, KGroup naming, Bits field)
{
    for (bool first = true; const Body* body = FindBody(kExtensions, naming[field]); first = false) {
        const KGroup extension = d.Here();
        const size_t size = ExtensionSize(body->type, extension);
        if (body->type == kHopByHop && !first)
            return d.Warn(naming.Locate(field), "Hop-by-hop options must come first");
        if (size > d.Room())
            return d.Warn(naming.Locate(field), "No room for this extension header");
        if (!TakeExtension(d, *body, size))
            return;
        naming = extension;
        field = kExtensionNext;
    }
    d.Continue(FindSuccessor(kIpSuccessors, naming[field]));
}

void Dissect(KDissector& d)
{
    const KGroup header = d.Take(kHeader);
    d.SetEndpoints(header.Locate(kSource), header.Locate(kDestination));
    if (header[kVersion] != 6)
        d.Warn(header.Locate(kVersion), "Should be 6");
    d.Limit(header, kPayloadLength, d.Position());
    FollowNextHeader(d, header, kNextHeader);
}

constexpr uint8_t kDefaults[] = {
    0x60, 0,    0, 0, 0, 0, 59, 64,                         // no next header
    0xFE, 0x80, 0, 0, 0, 0, 0,  0,  0, 0, 0, 0, 0, 0, 0, 1, // source
    0xFE, 0x80, 0, 0, 0, 0, 0,  0,  0, 0, 0, 0, 0, 0, 0, 2, // destination
};

} // namespace

constinit const Protocol kIPv6 = {
    .name = "IPv6",
    .token = NToken::kIPv6,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carry = CarryBy<kNextHeader, kIpSuccessors>,
};

} // namespace NPacketLib
