// GeoNetworking by EN 302 636-4-1: the basic, the common and the extended header.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/GeoNetworking.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

using namespace NGeo;

// The basic header

constexpr Bits kBasicNext{4, 4};

constexpr NamedValue kBasicNextHeaders[] = {{0, "Any"}, {1, "Common header"}, {2, "Secured packet"}};
constexpr Successor kBasicSuccessors[] = {{1, &kGeoCh}, {2, &kSecurity}};

const KFieldTable kBasicHeader = {
    {"Version", {0, 4}},
    {"Next Header", kBasicNext, Number, Named(kBasicNextHeaders), NToken::kGeoBhNextHeader},
    {"Reserved", {8, 8}},
    {"Lifetime", {16, 8}, Number, Hex()},
    {"Multiplier", {16, 6}},
    {"Base", {22, 2}, BitField, Named(kLifetimeBases)},
    {"Remaining Hop Limit", {24, 8}},
};

void DissectBasic(KDissector& d)
{
    d.Continue(FindSuccessor(kBasicSuccessors, d.Take(kBasicHeader)[kBasicNext]));
}

// The extended header

constexpr NamedValue kStationTypes[] = {
    {0, "Not known"},        {1, "Pedestrian"}, {2, "Cyclist"},        {3, "Moped"},       {4, "Motorcycle"},
    {5, "Passenger car"},    {6, "Bus"},        {7, "Light truck"},    {8, "Heavy truck"}, {9, "Trailer"},
    {10, "Special vehicle"}, {11, "Tram"},      {15, "Roadside unit"},
};

const KFieldTable kSequence = {{"Sequence Number", {0, 16}}, {"Reserved", {16, 16}}};
const KFieldTable kSource = {{"Source Position Vector", {0, 192}, Bytes}};
const KFieldTable kMediaData = {{"Media-Dependent Data", {0, 32}, Number, Hex()}};

const KFieldTable kAddress = {
    {"Manually Configured", {0, 1}, BitField, kFlag},
    {"Station Type", {1, 5}, Number, Named(kStationTypes)},
    {"Country Code", {6, 10}},
    {"MAC ID", {16, 48}, Mac},
};

const KFieldTable kMovement = {
    {"Position Accurate", {0, 1}, BitField, kFlag},
    {"Speed", {1, 15}, Number, SignedUnit("m/s", 0.01)},
    {"Heading", {16, 16}, Number, Unit("degrees", 0.1)},
};

constexpr Edition kEdition = {kSequence, kAddress, kMovement, kSource};

/// 0 for a header type without an extended header.
size_t ExtendedSize(const Variant& variant)
{
    if (variant.IsMultiHop())
        return MultiHopHeaderSize(kEdition, variant);
    if (variant.type == kTopological)
        return kSource.Size() + kMediaData.Size();
    return variant.type == kBeacon ? kSource.Size() : 0;
}

void DissectExtended(KDissector& d)
{
    const Variant variant = Variant::Unpack(d.Variant());
    if (variant.IsMultiHop()) {
        TakeMultiHopHeader(d, kEdition, variant);
    } else {
        TakeLongPosition(d, kEdition, kSource);
        if (variant.type == kTopological)
            d.Take(kMediaData);
    }
    FollowNextHeader(d, variant);
}

// The common header

constexpr Bits kCommonNext{0, 4};

const KFieldTable kCommonStart = {
    {"Next Header", kCommonNext, Number, Named(kNextHeaders)},
    {"Reserved", {4, 4}},
    {"Header Type", kHeaderType, Number, Named(kHeaderTypes), NToken::kGeoChHeaderType},
};

const KFieldTable kCommonRest = {
    {"Traffic Class", {16, 8}, Number, Hex()},
    {"Store, Carry, Forward", {16, 1}, BitField, kFlag},
    {"Channel Offload", {17, 1}, BitField, kFlag},
    {"Traffic Class ID", {18, 6}},
    {"Flags", {24, 8}, BitField, Hex()},
    {"Mobile", {24, 1}, BitField, kFlag},
    {"Payload Length", kPayloadLength, Number, kByteCount},
    {"Maximum Hop Limit", {48, 8}},
    {"Reserved", {56, 8}},
};

void DissectCommon(KDissector& d)
{
    const KGroup header = d.Show(kCommonStart);
    const Variant variant{header[kCommonNext], header[kHeaderType], header[kHeaderSubtype]};
    d.Show(SubtypeField(variant.type));
    d.Take(kCommonRest);

    const size_t extendedSize = ExtendedSize(variant);
    d.Limit(header, kPayloadLength, d.Position() + extendedSize);
    if (extendedSize != 0)
        d.Continue(&kGeoEh, variant.Pack());
}

constexpr uint8_t kBasicDefaults[] = {0x10, 0, 0x1A, 1};           // version 1; lives for 60 s and one hop
constexpr uint8_t kCommonDefaults[] = {0, 0, 0, 0x80, 0, 0, 1, 0}; // a mobile station; one hop
constexpr uint8_t kSingleHopDefaults[28] = {0x14, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01}; // a passenger car

constexpr const Protocol* kAfterBasic[] = {&kGeoCh};

bool CarryOnCommon(ByteSpan packet, size_t offset, const Protocol& next)
{
    WriteBits(packet, kHeaderType.At(offset), kTopological);
    return &next == &kGeoEh;
}

bool CarryOnExtended(ByteSpan packet, size_t offset, const Protocol& next)
{
    return WriteSuccessor(packet, kCommonNext.At(offset - std::size(kCommonDefaults)), kSuccessors, next);
}

} // namespace

constinit const Protocol kGeoBh = {
    .name = "GeoNetworking",
    .token = NToken::kGeoBh,
    .dissect = DissectBasic,
    .defaults = kBasicDefaults,
    .carry = CarryBy<kBasicNext, kBasicSuccessors>,
    .followers = kAfterBasic,
};

constinit const Protocol kGeoCh = {
    .name = "GeoNetworking",
    .token = NToken::kGeoCh,
    .dissect = DissectCommon,
    .defaults = kCommonDefaults,
    .carrier = &kGeoBh,
    .carry = CarryOnCommon,
};

constinit const Protocol kGeoEh = {
    .name = "GeoNetworking",
    .token = NToken::kGeoEh,
    .dissect = DissectExtended,
    .defaults = kSingleHopDefaults,
    .carrier = &kGeoCh,
    .carry = CarryOnExtended,
};

} // namespace NPacketLib
