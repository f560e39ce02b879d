#include "host/packetlib/protocols/GeoNetworking.h"

#include "host/packetlib/protocols/CommonValues.h"

namespace NPacketLib::NGeo {
namespace {

using enum Form;

constexpr NamedValue kShapes[] = {{0, "Circle"}, {1, "Rectangle"}, {2, "Ellipse"}};
constexpr NamedValue kScopes[] = {{kSingleHop, "Single hop"}, {kMultiHop, "Multi-hop"}};
constexpr NamedValue kLocationSteps[] = {{kLocationRequest, "Request"}, {1, "Reply"}};

KFieldTable Subtype(std::span<const NamedValue> names)
{
    return {{"Header Subtype", kHeaderSubtype, Number, Named(names)}};
}

const KFieldTable kPlainSubtype = Subtype({});
const KFieldTable kShape = Subtype(kShapes);
const KFieldTable kScope = Subtype(kScopes);
const KFieldTable kLocationStep = Subtype(kLocationSteps);

constexpr Meaning kCoordinate = SignedUnit("degrees", 1e-7);

const KFieldTable kPosition = {
    {"Timestamp", {0, 32}, Number, kMilliseconds},
    {"Latitude", {32, 32}, Number, kCoordinate},
    {"Longitude", {64, 32}, Number, kCoordinate},
};

const KFieldTable kArea = {
    {"Area Latitude", {0, 32}, Number, kCoordinate}, {"Area Longitude", {32, 32}, Number, kCoordinate},
    {"Distance A", {64, 16}, Number, Unit("m")},     {"Distance B", {80, 16}, Number, Unit("m")},
    {"Angle", {96, 16}, Number, Unit("degrees")},    {"Reserved", {112, 16}},
};

const KFieldTable kDestination = {{"Destination Position Vector", {0, 160}, Bytes}};
const KFieldTable kRequested = {{"Requested Address", {0, 64}, Bytes}};

/// What follows the source's position, as a whole.
const KFieldTable* Target(const Variant& variant)
{
    switch (variant.type) {
    case kUnicast: return &kDestination;
    case kAnycast:
    case kBroadcast: return &kArea;
    case kLocationService: return variant.subtype == kLocationRequest ? &kRequested : &kDestination;
    default: return nullptr;
    }
}

} // namespace

const KFieldTable& SubtypeField(uint64_t type)
{
    switch (type) {
    case kAnycast:
    case kBroadcast: return kShape;
    case kTopological: return kScope;
    case kLocationService: return kLocationStep;
    default: return kPlainSubtype;
    }
}

void TakeLongPosition(KDissector& d, const Edition& edition, const KFieldTable& whole)
{
    d.Show(whole);
    d.Take(edition.address);
    d.Take(kPosition);
    d.Take(edition.movement);
}

void TakeMultiHopHeader(KDissector& d, const Edition& edition, const Variant& variant)
{
    d.Take(edition.sequence);
    TakeLongPosition(d, edition, edition.source);

    const KFieldTable* target = Target(variant);
    if (target == &kArea) {
        d.Take(kArea);
    } else if (target) {
        d.Show(*target);
        d.Take(edition.address);
        if (target == &kDestination)
            d.Take(kPosition);
    }
}

size_t MultiHopHeaderSize(const Edition& edition, const Variant& variant)
{
    const KFieldTable* target = Target(variant);
    return edition.sequence.Size() + edition.source.Size() + (target ? target->Size() : 0);
}

void FollowNextHeader(KDissector& d, const Variant& variant)
{
    d.Continue(FindSuccessor(kSuccessors, variant.next), variant.next);
}

} // namespace NPacketLib::NGeo
