#pragma once

// What the two editions of GeoNetworking have in common.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib::NGeo {

enum NextHeader : uint8_t { kAnyNext, kBtpA, kBtpB, kIPv6Next };
enum HeaderType : uint8_t { kAnyType, kBeacon, kUnicast, kAnycast, kBroadcast, kTopological, kLocationService };

constexpr uint8_t kSingleHop = 0;
constexpr uint8_t kMultiHop = 1;
constexpr uint8_t kLocationRequest = 0;

/// The same in the common headers of both editions.
constexpr Bits kHeaderType{8, 4};
constexpr Bits kHeaderSubtype{12, 4};
constexpr Bits kPayloadLength{32, 16};

inline constexpr NamedValue kNextHeaders[] = {
    {kAnyNext, "Any"}, {kBtpA, "BTP-A"}, {kBtpB, "BTP-B"}, {kIPv6Next, "IPv6"}};

inline constexpr NamedValue kHeaderTypes[] = {
    {kAnyType, "Any"},
    {kBeacon, "Beacon"},
    {kUnicast, "GeoUnicast"},
    {kAnycast, "GeoAnycast"},
    {kBroadcast, "GeoBroadcast"},
    {kTopological, "Topologically scoped broadcast"},
    {kLocationService, "Location service"},
};

inline constexpr NamedValue kLifetimeBases[] = {{0, "50 ms"}, {1, "1 s"}, {2, "10 s"}, {3, "100 s"}};
inline constexpr Successor kSuccessors[] = {{kBtpA, &kBtp}, {kBtpB, &kBtp}, {kIPv6Next, &kIPv6}};

/// The tables in which an edition differs.
struct Edition {
    const KFieldTable& sequence;
    const KFieldTable& address;
    const KFieldTable& movement; ///< What makes a position vector a long one.
    const KFieldTable& source;   ///< The long position vector as a whole.
};

/// What a common header hands to its extended header.
struct Variant {
    uint64_t next;
    uint64_t type;
    uint64_t subtype;

    static Variant Unpack(uint32_t packed) { return {packed >> 8, packed >> 4 & 0xF, packed & 0xF}; }
    uint64_t Pack() const { return next << 8 | type << 4 | subtype; }
    /// Whether the packet is forwarded, and so has a sequence number.
    bool IsMultiHop() const
    {
        return type >= kUnicast && type <= kLocationService && !(type == kTopological && subtype == kSingleHop);
    }
};

/// The subtype's field, with the names that the header type gives it. It counts from the common header's start.
const KFieldTable& SubtypeField(uint64_t type);

void TakeLongPosition(KDissector& d, const Edition& edition, const KFieldTable& whole);
/// Takes the extended header of a packet that is forwarded.
void TakeMultiHopHeader(KDissector& d, const Edition& edition, const Variant& variant);
size_t MultiHopHeaderSize(const Edition& edition, const Variant& variant);
/// Goes on with the transport protocol, which learns its type from the variant.
void FollowNextHeader(KDissector& d, const Variant& variant);

} // namespace NPacketLib::NGeo
