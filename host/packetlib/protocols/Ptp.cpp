// The Precision Time Protocol, IEEE 1588. A message's body counts as part of its header.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kMessageType{4, 4};
constexpr Bits kVersion{12, 4};
constexpr Bits kMessageLength{16, 16};

enum MessageType : uint8_t {
    kSync = 0,
    kDelayRequest = 1,
    kPeerDelayRequest = 2,
    kPeerDelayResponse = 3,
    kFollowUp = 8,
    kDelayResponse = 9,
    kPeerDelayFollowUp = 10,
    kAnnounce = 11,
    kSignaling = 12,
    kManagement = 13,
};

constexpr NamedValue kMessageTypes[] = {
    {kSync, "Sync"},
    {kDelayRequest, "Delay_Req"},
    {kPeerDelayRequest, "Pdelay_Req"},
    {kPeerDelayResponse, "Pdelay_Resp"},
    {kFollowUp, "Follow_Up"},
    {kDelayResponse, "Delay_Resp"},
    {kPeerDelayFollowUp, "Pdelay_Resp_Follow_Up"},
    {kAnnounce, "Announce"},
    {kSignaling, "Signaling"},
    {kManagement, "Management"},
};
constexpr NamedValue kProfiles[] = {{0, "IEEE 1588"}, {1, "IEEE 802.1AS"}, {2, "Common mean link delay service"}};
constexpr NamedValue kControls[] = {
    {0, "Sync"}, {1, "Delay_Req"}, {2, "Follow_Up"}, {3, "Delay_Resp"}, {4, "Management"}, {5, "Other"},
};
constexpr NamedValue kAccuracies[] = {
    {0x20, "25 ns"},  {0x21, "100 ns"}, {0x22, "250 ns"},         {0x23, "1 us"},      {0x24, "2.5 us"},
    {0x25, "10 us"},  {0x26, "25 us"},  {0x27, "100 us"},         {0x28, "250 us"},    {0x29, "1 ms"},
    {0x2A, "2.5 ms"}, {0x2B, "10 ms"},  {0x2C, "25 ms"},          {0x2D, "100 ms"},    {0x2E, "250 ms"},
    {0x2F, "1 s"},    {0x30, "10 s"},   {0x31, "More than 10 s"}, {0xFE, "Not known"},
};
constexpr NamedValue kTimeSources[] = {
    {0x10, "Atomic clock"},
    {0x20, "Satellite navigation"},
    {0x30, "Terrestrial radio"},
    {0x39, "Serial time code"},
    {0x40, "PTP"},
    {0x50, "NTP"},
    {0x60, "Set by hand"},
    {0x90, "Other"},
    {0xA0, "Internal oscillator"},
};
constexpr NamedValue kActions[] = {{0, "Get"}, {1, "Set"}, {2, "Response"}, {3, "Command"}, {4, "Acknowledge"}};
constexpr NamedValue kTlvTypes[] = {
    {1, "Management"},
    {2, "Management error status"},
    {3, "Organization extension"},
    {4, "Request unicast"},
    {5, "Grant unicast"},
    {6, "Cancel unicast"},
    {7, "Acknowledge cancel unicast"},
    {8, "Path trace"},
    {9, "Alternate time offset"},
};

const KFieldTable kHeader = {
    {"Transport Specific", {0, 4}, Number, Named(kProfiles)},
    {"Message Type", kMessageType, Number, Named(kMessageTypes)},
    {"Minor Version", {8, 4}},
    {"Version", kVersion},
    {"Message Length", kMessageLength, Number, kByteCount},
    {"Domain Number", {32, 8}},
    {"Minor SDO ID", {40, 8}},
    {"Flags", {48, 16}, Number, Hex()},
    {"Secure", {48, 1}, BitField, kFlag},
    {"Profile Specific 2", {49, 1}, BitField, kFlag},
    {"Profile Specific 1", {50, 1}, BitField, kFlag},
    {"Unicast", {53, 1}, BitField, kFlag},
    {"Two-Step", {54, 1}, BitField, kFlag},
    {"Alternate Master", {55, 1}, BitField, kFlag},
    {"Synchronization Uncertain", {57, 1}, BitField, kFlag},
    {"Frequency Traceable", {58, 1}, BitField, kFlag},
    {"Time Traceable", {59, 1}, BitField, kFlag},
    {"PTP Timescale", {60, 1}, BitField, kFlag},
    {"UTC Offset Valid", {61, 1}, BitField, kFlag},
    {"Leap 59", {62, 1}, BitField, kFlag},
    {"Leap 61", {63, 1}, BitField, kFlag},
    {"Correction", {64, 64}, Number, SignedUnit("ns", 1.0 / 65536)},
    {"Message Type Specific", {128, 32}, Number, Hex()},
    {"Source Clock Identity", {160, 64}, Identifier},
    {"Source Port Number", {224, 16}},
    {"Sequence ID", {240, 16}},
    {"Control", {256, 8}, Number, Named(kControls)},
    {"Log Message Interval", {264, 8}, Number, SignedUnit("")},
};

KFieldTable Timestamp(const char* name)
{
    return {{name, {0, 80}, Bytes},
            {"Seconds", {0, 48}, Number, kSeconds},
            {"Nanoseconds", {48, 32}, Number, kNanoseconds}};
}

const KFieldTable kOrigin = Timestamp("Origin Timestamp");
const KFieldTable kPreciseOrigin = Timestamp("Precise Origin Timestamp");
const KFieldTable kReceive = Timestamp("Receive Timestamp");
const KFieldTable kRequestReceipt = Timestamp("Request Receipt Timestamp");
const KFieldTable kResponseOrigin = Timestamp("Response Origin Timestamp");
const KFieldTable kReserved = {{"Reserved", {0, 80}, Bytes}};
const KFieldTable kRequester = {{"Requesting Clock Identity", {0, 64}, Identifier},
                                {"Requesting Port Number", {64, 16}}};
const KFieldTable kTarget = {{"Target Clock Identity", {0, 64}, Identifier}, {"Target Port Number", {64, 16}}};

const KFieldTable kGrandmaster = {
    {"Current UTC Offset", {0, 16}, Number, SignedUnit("s")},
    {"Reserved", {16, 8}},
    {"Grandmaster Priority 1", {24, 8}},
    {"Grandmaster Clock Class", {32, 8}},
    {"Grandmaster Clock Accuracy", {40, 8}, Number, Hex(kAccuracies)},
    {"Grandmaster Clock Variance", {48, 16}, Number, Hex()},
    {"Grandmaster Priority 2", {64, 8}},
    {"Grandmaster Identity", {72, 64}, Identifier},
    {"Steps Removed", {136, 16}},
    {"Time Source", {152, 8}, Number, Hex(kTimeSources)},
};

const KFieldTable kManagementFields = {
    {"Starting Boundary Hops", {0, 8}},
    {"Boundary Hops", {8, 8}},
    {"Action", {20, 4}, Number, Named(kActions)},
    {"Reserved", {24, 8}},
};

struct Message {
    uint8_t type;
    const KFieldTable* first;
    const KFieldTable* second = nullptr;
};

constexpr Message kMessages[] = {
    {kSync, &kOrigin},
    {kDelayRequest, &kOrigin},
    {kPeerDelayRequest, &kOrigin, &kReserved},
    {kPeerDelayResponse, &kRequestReceipt, &kRequester},
    {kFollowUp, &kPreciseOrigin},
    {kDelayResponse, &kReceive, &kRequester},
    {kPeerDelayFollowUp, &kResponseOrigin, &kRequester},
    {kAnnounce, &kOrigin, &kGrandmaster},
    {kSignaling, &kTarget},
    {kManagement, &kTarget, &kManagementFields},
};

constexpr Bits kTlvLength{16, 16};

const KFieldTable kTlv = {
    {"TLV", {0, kRest}, Bytes},
    {"TLV Type", {0, 16}, Number, Named(kTlvTypes)},
    {"TLV Length", kTlvLength, Number, kByteCount},
    {"TLV Value", {32, kRest}, Bytes},
};

void TakeTlvs(KDissector& d)
{
    while (d.Room() >= kTlv.Size()) {
        const size_t size = kTlv.Size() + d.Here()[kTlvLength];
        if (size > d.Room())
            return d.Warn(d.Take(kTlv).Locate(kTlvLength), kNoRoom);
        d.Take(kTlv, size);
    }
}

void Dissect(KDissector& d)
{
    const KGroup header = d.Take(kHeader);
    if (header[kVersion] != 2)
        d.Warn(header.Locate(kVersion), "Should be 2");
    d.Limit(header, kMessageLength, header.Offset());

    const auto message = std::ranges::find(kMessages, header[kMessageType], &Message::type);
    if (message == std::end(kMessages))
        return;
    d.Take(*message->first);
    if (message->second)
        d.Take(*message->second);
    d.EndHeader();
    TakeTlvs(d);
}

constexpr uint8_t kDefaults[44] = {
    kSync, 2,    0,    0,    0,    0,    0,    0,                // version 2, no flags
    0,     0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0, // no correction
    0x02,  0x00, 0x00, 0xFF, 0xFE, 0x00, 0x00, 0x01, 0, 1, // the first port of a clock named after its MAC address
};

} // namespace

constinit const Protocol kPtp = {
    .name = "PTP",
    .token = NToken::kPtp,
    .dissect = Dissect,
    .defaults = kDefaults,
    .padded = true,
};

} // namespace NPacketLib
