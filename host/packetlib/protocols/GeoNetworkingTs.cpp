// GeoNetworking by TS 102 636-4-1: the common network header, and the extended header of forwarded packets.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/GeoNetworking.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

using namespace NGeo;

constexpr Bits kNext{4, 4};

constexpr NamedValue kStationTypes[] = {
    {0, "Bike"}, {1, "Motorbike"}, {2, "Car"}, {3, "Truck"}, {4, "Bus"}, {8, "Traffic light"}, {9, "Roadside unit"},
};
constexpr NamedValue kOwners[] = {{0, "Public"}, {1, "Private"}};
constexpr NamedValue kLevels[] = {{0, "Very high"}, {1, "High"}, {2, "Medium"}, {3, "Low"}};
constexpr NamedValue kLatencies[] = {{0, "Very low"}, {1, "Low"}, {2, "Medium"}, {3, "High"}};

const KFieldTable kCommonStart = {
    {"Version", {0, 4}},
    {"Next Header", kNext, Number, Named(kNextHeaders)},
    {"Header Type", kHeaderType, Number, Named(kHeaderTypes)},
};

const KFieldTable kCommonRest = {
    {"Reserved", {16, 8}},
    {"Flags", {24, 8}, BitField, Hex()},
    {"Mobile", {30, 1}, BitField, kFlag},
    {"Payload Length", kPayloadLength, Number, kByteCount},
    {"Traffic Class", {48, 8}, Number, Hex()},
    {"Relevance", {49, 3}},
    {"Reliability", {52, 2}, BitField, Named(kLevels)},
    {"Latency", {54, 2}, BitField, Named(kLatencies)},
    {"Hop Limit", {56, 8}},
};

const KFieldTable kSender = {{"Sender Position Vector", {0, 224}, Bytes}};
const KFieldTable kSource = {{"Source Position Vector", {0, 224}, Bytes}};

const KFieldTable kSequence = {
    {"Sequence Number", {0, 16}}, {"Lifetime", {16, 8}, Number, Hex()},
    {"Multiplier", {16, 6}},      {"Base", {22, 2}, BitField, Named(kLifetimeBases)},
    {"Reserved", {24, 8}},
};

const KFieldTable kAddress = {
    {"Manually Configured", {0, 1}, BitField, kFlag},
    {"Station Type", {1, 4}, Number, Named(kStationTypes)},
    {"Station Subtype", {5, 1}, BitField, Named(kOwners)},
    {"Country Code", {6, 10}},
    {"MAC ID", {16, 48}, Mac},
};

const KFieldTable kMovement = {
    {"Speed", {0, 16}, Number, SignedUnit("m/s", 0.01)},
    {"Heading", {16, 16}, Number, Unit("degrees", 0.1)},
    {"Altitude", {32, 16}, Number, SignedUnit("m")},
    {"Time Accuracy", {48, 4}},
    {"Position Accuracy", {52, 4}},
    {"Speed Accuracy", {56, 3}},
    {"Heading Accuracy", {59, 3}},
    {"Altitude Accuracy", {62, 2}},
};

constexpr Edition kEdition = {kSequence, kAddress, kMovement, kSource};

void DissectCommon(KDissector& d)
{
    const KGroup header = d.Show(kCommonStart);
    const Variant variant{header[kNext], header[kHeaderType], header[kHeaderSubtype]};
    d.Show(SubtypeField(variant.type));
    d.Take(kCommonRest);
    TakeLongPosition(d, kEdition, kSender);

    const size_t extendedSize = variant.IsMultiHop() ? MultiHopHeaderSize(kEdition, variant) : 0;
    d.Limit(header, kPayloadLength, d.Position() + extendedSize);
    if (extendedSize != 0)
        d.Continue(&kGeoExt, variant.Pack());
    else
        FollowNextHeader(d, variant);
}

void DissectExtended(KDissector& d)
{
    const Variant variant = Variant::Unpack(d.Variant());
    TakeMultiHopHeader(d, kEdition, variant);
    FollowNextHeader(d, variant);
}

constexpr uint8_t kCommonDefaults[36] = {
    0x00, 0x50, 0,    0x02, 0,    0,    0,    1,    // a single-hop broadcast by a mobile station
    0x14, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, // a private car
};

constexpr uint8_t kMultiHopDefaults[32] = {
    0,    0,    0x1A, 0,                            // lives for 60 s
    0x14, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, // a private car
};

bool CarryOnCommon(ByteSpan packet, size_t offset, const Protocol& next)
{
    if (&next != &kGeoExt)
        return WriteSuccessor(packet, kNext.At(offset), kSuccessors, next);
    WriteBits(packet, kHeaderSubtype.At(offset), kMultiHop);
    return true;
}

bool CarryOnExtended(ByteSpan packet, size_t offset, const Protocol& next)
{
    return WriteSuccessor(packet, kNext.At(offset - std::size(kCommonDefaults)), kSuccessors, next);
}

} // namespace

constinit const Protocol kGeoCnh = {
    .name = "GeoNetworking",
    .token = NToken::kGeoCnh,
    .dissect = DissectCommon,
    .defaults = kCommonDefaults,
    .carry = CarryOnCommon,
};

constinit const Protocol kGeoExt = {
    .name = "GeoNetworking",
    .token = NToken::kGeoExt,
    .dissect = DissectExtended,
    .defaults = kMultiHopDefaults,
    .carrier = &kGeoCnh,
    .carry = CarryOnExtended,
};

} // namespace NPacketLib
