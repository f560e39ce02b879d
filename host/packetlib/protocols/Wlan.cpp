// IEEE 802.11 with LLC/SNAP. The MAC header is little-endian, and its tables count bits from the lowest.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

enum FrameType : uint8_t { kManagement, kControl, kData, kExtension };

// The bits that steer the layout, in the usual counting.
constexpr Bits kSubtype{0, 4};
constexpr Bits kHasQos{0, 1};
constexpr Bits kHasNoData{1, 1};
constexpr Bits kFrameType{4, 2};
constexpr Bits kOrder{8, 1};
constexpr Bits kProtected{9, 1};
constexpr Bits kFromDs{14, 1};
constexpr Bits kToDs{15, 1};
constexpr Bits kFragmentNumber{4, 4};
constexpr Bits kIsAggregate{0, 1};

constexpr Bits kAddress{0, 48};
constexpr Bits kLlc{0, 24};
constexpr Bits kSnapType{24, 16};
constexpr uint32_t kLlcOfSnap = 0xAAAA03;
constexpr uint8_t kClearToSend = 12;
constexpr uint8_t kAcknowledgement = 13;

constexpr NamedValue kFrameTypes[] = {
    {kManagement, "Management"},
    {kControl, "Control"},
    {kData, "Data"},
    {kExtension, "Extension"},
};

constexpr NamedValue kManagementSubtypes[] = {
    {0, "Association Request"},
    {1, "Association Response"},
    {2, "Reassociation Request"},
    {3, "Reassociation Response"},
    {4, "Probe Request"},
    {5, "Probe Response"},
    {6, "Timing Advertisement"},
    {8, "Beacon"},
    {9, "ATIM"},
    {10, "Disassociation"},
    {11, "Authentication"},
    {12, "Deauthentication"},
    {13, "Action"},
    {14, "Action No Ack"},
};

constexpr NamedValue kControlSubtypes[] = {
    {7, "Control Wrapper"}, {8, "Block Ack Request"},  {9, "Block Ack"}, {10, "PS-Poll"},         {11, "RTS"},
    {kClearToSend, "CTS"},  {kAcknowledgement, "Ack"}, {14, "CF-End"},   {15, "CF-End + CF-Ack"},
};

constexpr NamedValue kDataSubtypes[] = {
    {0, "Data"},
    {1, "Data + CF-Ack"},
    {2, "Data + CF-Poll"},
    {3, "Data + CF-Ack + CF-Poll"},
    {4, "Null"},
    {5, "CF-Ack"},
    {6, "CF-Poll"},
    {7, "CF-Ack + CF-Poll"},
    {8, "QoS Data"},
    {9, "QoS Data + CF-Ack"},
    {10, "QoS Data + CF-Poll"},
    {11, "QoS Data + CF-Ack + CF-Poll"},
    {12, "QoS Null"},
    {14, "QoS CF-Poll"},
    {15, "QoS CF-Ack + CF-Poll"},
};

constexpr NamedValue kExtensionSubtypes[] = {{0, "DMG Beacon"}, {1, "S1G Beacon"}};
constexpr NamedValue kAckPolicies[] = {{0, "Normal Ack"}, {1, "No Ack"}, {2, "No explicit Ack"}, {3, "Block Ack"}};
constexpr NamedValue kServiceAccessPoints[] = {
    {0x00, "Null"}, {0x42, "Spanning tree"}, {0xAA, "SNAP"}, {0xFF, "Global"}};
constexpr NamedValue kLlcControls[] = {{0x03, "Unnumbered information"}};

KFieldTable TypeFields(std::span<const NamedValue> subtypes)
{
    return {
        {"Protocol Version", {0, 2}, LittleNumber},
        {"Type", {2, 2}, LittleNumber, Named(kFrameTypes)},
        {"Subtype", {4, 4}, LittleNumber, Named(subtypes)},
    };
}

const KFieldTable kTypeFields[] = {TypeFields(kManagementSubtypes), TypeFields(kControlSubtypes),
                                   TypeFields(kDataSubtypes), TypeFields(kExtensionSubtypes)};

const KFieldTable kFlagsAndDuration = {
    {"Flags", {0, 8}, MirroredBitField, {}, NToken::kWlanFlags},
    {"To DS", {0, 1}, LittleBitField, kFlag},
    {"From DS", {1, 1}, LittleBitField, kFlag},
    {"More Fragments", {2, 1}, LittleBitField, kFlag},
    {"Retry", {3, 1}, LittleBitField, kFlag},
    {"Power Management", {4, 1}, LittleBitField, kFlag},
    {"More Data", {5, 1}, LittleBitField, kFlag},
    {"Protected", {6, 1}, LittleBitField, kFlag},
    {"Order / HT Control", {7, 1}, LittleBitField, kFlag},
    {"Duration", {8, 16}, LittleNumber, Unit("us")},
};

const KFieldTable kAddress1 = {{"Address 1", kAddress, Mac, {}, NToken::kWlanAddress1}};
const KFieldTable kAddress2 = {{"Address 2", kAddress, Mac, {}, NToken::kWlanAddress2}};
const KFieldTable kAddress3 = {{"Address 3", kAddress, Mac, {}, NToken::kWlanAddress3}};
const KFieldTable kAddress4 = {{"Address 4", kAddress, Mac, {}, NToken::kWlanAddress4}};

const KFieldTable kSequenceControl = {
    {"Sequence Control", {0, 16}, LittleNumber, Hex()},
    {"Fragment Number", {0, 4}, LittleNumber},
    {"Sequence Number", {4, 12}, LittleNumber},
};

const KFieldTable kQosControl = {
    {"QoS Control", {0, 16}, LittleNumber, Hex()},
    {"Traffic Identifier", {0, 4}, LittleNumber},
    {"End of Service Period", {4, 1}, LittleBitField, kFlag},
    {"Ack Policy", {5, 2}, LittleBitField, Named(kAckPolicies)},
    {"A-MSDU Present", {7, 1}, LittleBitField, kFlag},
    {"TXOP / Queue Size", {8, 8}, LittleNumber},
};

const KFieldTable kHtControl = {{"HT Control", {0, 32}, LittleNumber, Hex()}};

const KFieldTable kLlcFields = {
    {"LLC DSAP", {0, 8}, Number, Hex(kServiceAccessPoints)},
    {"LLC SSAP", {8, 8}, Number, Hex(kServiceAccessPoints)},
    {"LLC Control", {16, 8}, Number, Hex(kLlcControls)},
};

const KFieldTable kSnapFields = {
    {"SNAP Organization", {0, 24}, Number, Hex()},
    {"SNAP Type", kSnapType, Number, Hex(kEtherTypes)},
};

/// Takes the QoS and HT control where the frame has them, and tells whether the body is an aggregate.
bool TakeControls(KDissector& d, const KGroup& frame)
{
    const bool hasQos = frame[kFrameType] == kData && frame[kHasQos];
    const bool aggregate = hasQos && d.Take(kQosControl)[kIsAggregate];
    if (frame[kOrder] && (hasQos || frame[kFrameType] == kManagement))
        d.Take(kHtControl);
    return aggregate;
}

void Dissect(KDissector& d)
{
    const uint64_t type = d.Here()[kFrameType];
    const KGroup frame = d.Take(kTypeFields[type]);
    d.Take(kFlagsAndDuration);
    const Bits receiver = d.Take(kAddress1).Locate(kAddress);
    if (type == kExtension ||
        (type == kControl && (frame[kSubtype] == kClearToSend || frame[kSubtype] == kAcknowledgement)))
        return;

    const Bits transmitter = d.Take(kAddress2).Locate(kAddress);
    d.SetEndpoints(transmitter, receiver);
    if (type == kControl)
        return;

    const Bits third = d.Take(kAddress3).Locate(kAddress);
    const bool laterFragment = d.Take(kSequenceControl)[kFragmentNumber] != 0;
    if (type == kData && frame[kFromDs] && frame[kToDs])
        d.SetEndpoints(d.Take(kAddress4).Locate(kAddress), third);
    else if (type == kData)
        d.SetEndpoints(frame[kFromDs] ? third : transmitter, frame[kToDs] ? third : receiver);

    const bool aggregate = TakeControls(d, frame);
    if (type != kData || frame[kHasNoData] || frame[kProtected] || laterFragment || aggregate)
        return;
    if (d.Take(kLlcFields)[kLlc] == kLlcOfSnap)
        FollowEtherType(d, d.Take(kSnapFields)[kSnapType]);
}

constexpr uint8_t kDefaults[] = {
    0x08, 0x00, 0x00, 0x00,             // data, outside any distribution system
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // to everyone
    0x02, 0x00, 0x00, 0x00, 0x00, 0x01, // from a locally administered address
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // the wildcard BSSID, as between vehicles
    0x00, 0x00,                         // sequence control
    0xAA, 0xAA, 0x03, 0x00, 0x00, 0x00, // LLC and SNAP
    0x88, 0xB5,                         // local experimental type
};
constexpr Bits kDefaultType{240, 16};

} // namespace

constinit const Protocol kWlan = {
    .name = "WLAN",
    .token = NToken::kWlan,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carry = CarryBy<kDefaultType, kEtherTypeSuccessors>,
    .headerToken = NToken::kWlanHeader,
};

} // namespace NPacketLib
