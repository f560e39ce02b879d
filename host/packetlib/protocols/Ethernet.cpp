// Ethernet II, with one IEEE 802.1Q tag.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr uint16_t kTagEtherType = 0x8100;

constexpr Bits kDestination{0, 48};
constexpr Bits kSource{48, 48};
constexpr Bits kType{0, 16};

constexpr NamedValue kPriorities[] = {
    {0, "Best effort"}, {1, "Background"}, {2, "Excellent effort"},     {3, "Critical applications"},
    {4, "Video"},       {5, "Voice"},      {6, "Internetwork control"}, {7, "Network control"},
};

const KFieldTable kAddresses = {
    {"Destination", kDestination, Mac, {}, NToken::kEthernetDestination},
    {"Source", kSource, Mac, {}, NToken::kEthernetSource},
};

const KFieldTable kTag = {
    {"VLAN Tag", {0, 32}, Number, Hex(), NToken::kVlanTag},
    {"Tag Protocol Identifier", kType, Number, Hex(kEtherTypes), NToken::kVlanTagType},
    {"Priority", {16, 3}, BitField, Named(kPriorities)},
    {"Drop Eligible", {19, 1}, BitField, kFlag},
    {"VLAN ID", {20, 12}, BitField, Unit("in decimal")},
};

const KFieldTable kTypeField = {{"Type", kType, Number, Hex(kEtherTypes), NToken::kEthernetType}};

void Dissect(KDissector& d)
{
    const KGroup addresses = d.Take(kAddresses);
    d.SetEndpoints(addresses.Locate(kSource), addresses.Locate(kDestination));
    if (d.Here()[kType] == kTagEtherType)
        d.Take(kTag);
    FollowEtherType(d, d.Take(kTypeField)[kType]);
}

constexpr uint8_t kDefaults[] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // to everyone
    0x02, 0x00, 0x00, 0x00, 0x00, 0x01, // from a locally administered address
    0x88, 0xB5,                         // local experimental type
};
constexpr Bits kUntaggedType{96, 16};

} // namespace

constinit const Protocol kEthernet = {
    .name = "Ethernet",
    .token = NToken::kEthernet,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carry = CarryBy<kUntaggedType, kEtherTypeSuccessors>,
};

} // namespace NPacketLib
