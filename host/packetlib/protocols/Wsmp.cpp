// The WAVE Short Message Protocol, IEEE 1609.3: version 2, and the two headers of version 3.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/engine/FieldValue.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kByte{0, 8};

enum ElementId : uint8_t {
    kTransmitPower = 4,
    kChannel = 15,
    kDataRate = 16,
    kChannelLoad = 23,
    kPlainMessage = 128,
    kSafetyMessage = 129,
    kIdentityMessage = 130,
};

constexpr NamedValue kExtensionIds[] = {
    {kTransmitPower, "Transmit power used"},
    {kChannel, "Channel number"},
    {kDataRate, "Data rate"},
    {kChannelLoad, "Channel load"},
};

constexpr uint8_t kTestingService = 0x7F;

/// In their form on the wire.
constexpr NamedValue kServices[] = {
    {0x20, "Vehicle safety and awareness"},   {0x23, "Security management"},
    {0x26, "Misbehavior reporting"},          {kTestingService, "Testing"},
    {0x8000, "Differential GPS corrections"}, {0x8002, "Intersection safety and awareness"},
    {0x8003, "Traveler information"},         {0x8007, "Service advertisement"},
};

const KFieldTable kExtension = {{"Extension", {0, kRest}, Bytes, Named(kExtensionIds)}};
const KFieldTable kExtensionId = {{"Extension ID", kByte, Number, Named(kExtensionIds)}};
const KFieldTable kExtensionValue = {{"Value", {0, kRest}, Bytes}};
const KFieldTable kPower = {{"Transmit Power", kByte, Number, SignedUnit("dBm")}};
const KFieldTable kChannelField = {{"Channel", kByte}};
const KFieldTable kRate = {{"Data Rate", kByte, Number, Unit("Mbit/s", 0.5)}};

constexpr Body kExtensionBodies[] = {{kTransmitPower, &kPower}, {kChannel, &kChannelField}, {kDataRate, &kRate}};

/// Takes an extension whose length field has `lengthSize` bytes and says `size`. Fails when that doesn't fit.
bool TakeExtension(KDissector& d, const KFieldTable& length, size_t lengthSize, size_t size)
{
    const size_t total = kExtensionId.Size() + lengthSize + size;
    const bool fits = total <= d.Room();
    if (fits)
        d.Show(kExtension, total);
    const Body* body = FindBody(kExtensionBodies, d.Take(kExtensionId)[kByte]);
    const Bits lengthField = d.Take(length, lengthSize).Locate({0, lengthSize * 8});
    if (fits)
        d.Take(body && size == body->fields->Size() ? *body->fields : kExtensionValue, size);
    else
        d.Warn(lengthField, kNoRoom);
    return fits;
}

// Version 2

constexpr Bits kSecondByte{8, 8};
constexpr Bits kMessageLength{12, 12};
constexpr Bits kMore{0, 1};

constexpr NamedValue kMessageIds[] = {
    {kPlainMessage, "WAVE short message"},
    {kSafetyMessage, "With safety supplement"},
    {kIdentityMessage, "With identity supplement"},
};

const KFieldTable kVersion2 = {{"Version", kByte}};
const KFieldTable kPsid2 = {{"PSID", {0, kRest}, Psid, Hex(kServices), NToken::kWsmpPsid}};
const KFieldTable kExtensionLength2 = {{"Extension Length", kByte, Number, kByteCount}};

const KFieldTable kMessage2 = {
    {"Element ID", kByte, Number, Named(kMessageIds), NToken::kWsmpElementId},
    {"Reserved", {8, 4}},
    {"Length", kMessageLength, Number, kByteCount},
};

KFieldTable ControlByte(const char* name, Token whole, Token more)
{
    return {{name, kByte, Number, Hex(), whole},
            {"More", kMore, BitField, kFlag, more},
            {"Control Bits", {1, 7}, BitField}};
}

const KFieldTable kControlBytes[] = {
    ControlByte("Control 1", NToken::kWsmpControl1, NToken::kWsmpControl1More),
    ControlByte("Control 2", NToken::kWsmpControl2, NToken::kWsmpControl2More),
    ControlByte("Control 3", NToken::kWsmpControl3, NToken::kNone),
};

void DissectVersion2(KDissector& d)
{
    if (const KGroup version = d.Take(kVersion2); version[kByte] != 2)
        d.Warn(version.Locate(kByte), "Should be 2 or 3");
    d.TakeVariable(kPsid2);
    while (FindBody(kExtensionBodies, d.Here()[kByte])) {
        if (!TakeExtension(d, kExtensionLength2, kExtensionLength2.Size(), d.Here()[kSecondByte]))
            return;
    }

    const KGroup message = d.Take(kMessage2);
    d.Limit(message, kMessageLength, d.Position());
    if (message[kByte] != kSafetyMessage)
        return;
    for (const KFieldTable& control : kControlBytes) {
        if (!d.Take(control)[kMore])
            break;
    }
}

// Version 3

constexpr Bits kHasExtensions{4, 1};
constexpr Bits kVersion{5, 3};

enum Transport : uint8_t { kByPsid, kByPsidExtended, kByPorts, kByPortsExtended };

constexpr NamedValue kSubtypes[] = {
    {0, "Null networking"},
    {1, "Station-internal forwarding"},
    {2, "N-hop forwarding"},
    {3, "GeoNetworking"},
};
constexpr NamedValue kTransports[] = {
    {kByPsid, "PSID"},   {kByPsidExtended, "PSID, with extensions"},
    {kByPorts, "Ports"}, {kByPortsExtended, "Ports, with extensions"},
    {4, "LPP mode"},     {5, "LPP mode, with extensions"},
};

const KFieldTable kNetworking = {
    {"Subtype", {0, 4}, Number, Named(kSubtypes)},
    {"Extensions Present", kHasExtensions, BitField, kFlag},
    {"Version", kVersion},
};

const KFieldTable kExtensionCount = {{"Number of Extensions", {0, kRest}, Count}};
const KFieldTable kExtensionLength3 = {{"Extension Length", {0, kRest}, Count, kByteCount}};
const KFieldTable kTransportId = {{"Transport Protocol ID", kByte, Number, Named(kTransports)}};
const KFieldTable kPsid3 = {{"PSID", {0, kRest}, Psid, Hex(kServices), NToken::kWsmpTPsid}};
const KFieldTable kPorts = {{"Source Port", {0, 16}}, {"Destination Port", {16, 16}}};
const KFieldTable kLength3 = {{"Length", {0, kRest}, Count, kByteCount, NToken::kWsmpTLength}};

bool TakeExtensions(KDissector& d)
{
    for (size_t count = d.ReadCount(d.TakeVariable(kExtensionCount)); count > 0; --count) {
        const size_t lengthSize = VariableSize(d.Here()[kSecondByte]);
        const size_t size = d.ReadCount(d.Here().Locate({kSecondByte.offset, lengthSize * 8}));
        if (!TakeExtension(d, kExtensionLength3, lengthSize, size))
            return false;
    }
    return true;
}

void DissectNetworking(KDissector& d)
{
    if (d.Take(kNetworking)[kHasExtensions] && !TakeExtensions(d))
        return;
    if (const uint64_t transport = d.Take(kTransportId)[kByte]; transport <= kByPortsExtended)
        d.Continue(&kWsmpT, transport);
}

void DissectTransport(KDissector& d)
{
    const uint32_t transport = d.Variant();
    if (transport == kByPsid || transport == kByPsidExtended)
        d.TakeVariable(kPsid3);
    else
        d.Take(kPorts);
    if ((transport == kByPsidExtended || transport == kByPortsExtended) && !TakeExtensions(d))
        return;
    const Bits length = d.TakeVariable(kLength3);
    d.LimitByCount(length, d.Position());
}

constexpr uint8_t kVersion2Defaults[] = {2, kTestingService, kPlainMessage, 0, 0};
constexpr uint8_t kNetworkingDefaults[] = {3, kByPsid};
constexpr uint8_t kTransportDefaults[] = {kTestingService, 0};
constexpr const Protocol* kAfterNetworking[] = {&kWsmpT};

} // namespace

const Protocol& WsmpVersionAt(const KDissector& d)
{
    return d.Here()[kVersion] == 3 ? kWsmpN : kWsmp;
}

constinit const Protocol kWsmp = {
    .name = "WSMP",
    .token = NToken::kWsmp,
    .dissect = DissectVersion2,
    .defaults = kVersion2Defaults,
};

constinit const Protocol kWsmpN = {
    .name = "WSMP",
    .token = NToken::kWsmpN,
    .dissect = DissectNetworking,
    .defaults = kNetworkingDefaults,
    .carry = CarryOnly<kWsmpT>,
    .followers = kAfterNetworking,
};

constinit const Protocol kWsmpT = {
    .name = "WSMP",
    .token = NToken::kWsmpT,
    .dissect = DissectTransport,
    .defaults = kTransportDefaults,
    .carrier = &kWsmpN,
};

} // namespace NPacketLib
