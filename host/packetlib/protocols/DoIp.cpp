// Diagnostics over IP, ISO 13400-2.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kVersion{0, 8};
constexpr Bits kInverseVersion{8, 8};
constexpr Bits kPayloadType{16, 16};
constexpr Bits kPayloadLength{32, 32};
constexpr uint8_t kFirstEdition = 1;

enum PayloadType : uint16_t {
    kHeaderNack = 0x0000,
    kIdentifyAll = 0x0001,
    kIdentifyByEid = 0x0002,
    kIdentifyByVin = 0x0003,
    kAnnouncement = 0x0004,
    kActivationRequest = 0x0005,
    kActivationResponse = 0x0006,
    kAliveRequest = 0x0007,
    kAliveResponse = 0x0008,
    kStatusRequest = 0x4001,
    kStatusResponse = 0x4002,
    kPowerModeRequest = 0x4003,
    kPowerModeResponse = 0x4004,
    kDiagnostic = 0x8001,
    kDiagnosticAck = 0x8002,
    kDiagnosticNack = 0x8003,
};

constexpr NamedValue kVersions[] = {
    {kFirstEdition, "ISO/DIS 13400-2:2010"},
    {2, "ISO 13400-2:2012"},
    {3, "ISO 13400-2:2019"},
    {4, "ISO 13400-2:2019, amendment 1"},
    {0xFF, "Any, for identification requests"},
};

constexpr NamedValue kPayloadTypes[] = {
    {kHeaderNack, "Generic header negative acknowledgement"},
    {kIdentifyAll, "Vehicle identification request"},
    {kIdentifyByEid, "Vehicle identification request with EID"},
    {kIdentifyByVin, "Vehicle identification request with VIN"},
    {kAnnouncement, "Vehicle announcement / identification response"},
    {kActivationRequest, "Routing activation request"},
    {kActivationResponse, "Routing activation response"},
    {kAliveRequest, "Alive check request"},
    {kAliveResponse, "Alive check response"},
    {kStatusRequest, "Entity status request"},
    {kStatusResponse, "Entity status response"},
    {kPowerModeRequest, "Diagnostic power mode request"},
    {kPowerModeResponse, "Diagnostic power mode response"},
    {kDiagnostic, "Diagnostic message"},
    {kDiagnosticAck, "Diagnostic message acknowledgement"},
    {kDiagnosticNack, "Diagnostic message negative acknowledgement"},
};

constexpr NamedValue kHeaderNackCodes[] = {
    {0, "Incorrect pattern format"}, {1, "Unknown payload type"}, {2, "Message too large"}, {3, "Out of memory"},
    {4, "Invalid payload length"},
};
constexpr NamedValue kFurtherActions[] = {{0x00, "None"}, {0x10, "Routing activation for central security"}};
constexpr NamedValue kSyncStates[] = {{0x00, "Synchronized"}, {0x10, "Not synchronized"}};
constexpr NamedValue kActivationTypes[] = {{0x00, "Default"}, {0x01, "WWH-OBD"}, {0xE0, "Central security"}};
constexpr NamedValue kActivationCodes[] = {
    {0x00, "Denied: unknown source address"},
    {0x01, "Denied: all sockets in use"},
    {0x02, "Denied: socket has another source address"},
    {0x03, "Denied: source address active on another socket"},
    {0x04, "Denied: authentication missing"},
    {0x05, "Denied: confirmation rejected"},
    {0x06, "Denied: unsupported activation type"},
    {0x07, "Denied: TLS required"},
    {0x10, "Activated"},
    {0x11, "Confirmation required"},
};
constexpr NamedValue kNodeTypes[] = {{0, "Gateway"}, {1, "Node"}};
constexpr NamedValue kPowerModes[] = {{0, "Not ready"}, {1, "Ready"}, {2, "Not supported"}};
constexpr NamedValue kAckCodes[] = {{0, "Routing confirmed"}};
constexpr NamedValue kNackCodes[] = {
    {2, "Invalid source address"}, {3, "Unknown target address"}, {4, "Message too large"},        {5, "Out of memory"},
    {6, "Target unreachable"},     {7, "Unknown network"},        {8, "Transport protocol error"},
};

const KFieldTable kHeader = {
    {"Protocol Version", kVersion, Number, Named(kVersions), NToken::kDoIpVersion},
    {"Inverse Protocol Version", kInverseVersion, Number, Hex()},
    {"Payload Type", kPayloadType, Number, Hex(kPayloadTypes), NToken::kDoIpPayloadType},
    {"Payload Length", kPayloadLength, Number, kByteCount, NToken::kDoIpPayloadLength},
};

constexpr Field kSource{"Source Address", {0, 16}, Number, Hex()};
constexpr Field kTarget{"Target Address", {16, 16}, Number, Hex()};
constexpr Field kVin{"VIN", {0, 136}, Text};
constexpr Field kPreviousMessage{"Previous Message", {40, kRest}, Bytes};

const KFieldTable kHeaderNackFields = {{"NACK Code", {0, 8}, Number, Named(kHeaderNackCodes)}};
const KFieldTable kEidFields = {{"EID", {0, 48}, Identifier}};
const KFieldTable kVinFields = {kVin};
const KFieldTable kAliveFields = {kSource};
const KFieldTable kPowerModeFields = {{"Power Mode", {0, 8}, Number, Named(kPowerModes)}};
const KFieldTable kDiagnosticFields = {kSource, kTarget, {"User Data", {32, kRest}, Bytes}};
const KFieldTable kAckFields = {kSource, kTarget, {"ACK Code", {32, 8}, Number, Named(kAckCodes)}, kPreviousMessage};
const KFieldTable kNackFields = {kSource, kTarget, {"NACK Code", {32, 8}, Number, Named(kNackCodes)}, kPreviousMessage};

const KFieldTable kAnnouncementFields = {
    kVin,
    {"Logical Address", {136, 16}, Number, Hex()},
    {"EID", {152, 48}, Identifier},
    {"GID", {200, 48}, Identifier},
    {"Further Action", {248, 8}, Number, Hex(kFurtherActions)},
    {"Sync Status", {256, 8}, Number, Hex(kSyncStates)},
};

KFieldTable ActivationFields(size_t typeBits)
{
    return {
        kSource,
        {"Activation Type", {16, typeBits}, Number, Hex(kActivationTypes)},
        {"Reserved", {16 + typeBits, 32}},
        {"OEM-Specific", {48 + typeBits, 32}, Number, Hex()},
    };
}

const KFieldTable kActivationFields = ActivationFields(8);
const KFieldTable kFirstEditionActivationFields = ActivationFields(16);

const KFieldTable kActivationResponseFields = {
    {"Tester Address", {0, 16}, Number, Hex()},
    {"Entity Address", {16, 16}, Number, Hex()},
    {"Response Code", {32, 8}, Number, Hex(kActivationCodes)},
    {"Reserved", {40, 32}},
    {"OEM-Specific", {72, 32}, Number, Hex()},
};

const KFieldTable kStatusFields = {
    {"Node Type", {0, 8}, Number, Named(kNodeTypes)},
    {"Maximum Open Sockets", {8, 8}},
    {"Open Sockets", {16, 8}},
    {"Maximum Data Size", {24, 32}, Number, kByteCount},
};

struct Payload {
    uint16_t type;
    const KFieldTable* fields;
    size_t optionalSize = 0; ///< Of the last field, where that may be left out.
};

constexpr Payload kPayloads[] = {
    {kHeaderNack, &kHeaderNackFields},
    {kIdentifyByEid, &kEidFields},
    {kIdentifyByVin, &kVinFields},
    {kAnnouncement, &kAnnouncementFields, 1},
    {kActivationRequest, &kActivationFields, 4},
    {kActivationResponse, &kActivationResponseFields, 4},
    {kAliveResponse, &kAliveFields},
    {kStatusResponse, &kStatusFields, 4},
    {kPowerModeResponse, &kPowerModeFields},
    {kDiagnostic, &kDiagnosticFields},
    {kDiagnosticAck, &kAckFields},
    {kDiagnosticNack, &kNackFields},
};

void Dissect(KDissector& d)
{
    const KGroup header = d.Take(kHeader);
    d.EndHeader();
    if ((header[kVersion] ^ header[kInverseVersion]) != LowBits(kVersion.length))
        d.Warn(header.Locate(kInverseVersion), "Not the inverse of the version");
    d.Limit(header, kPayloadLength, d.Position());

    const auto payload = std::ranges::find(kPayloads, header[kPayloadType], &Payload::type);
    if (payload == std::end(kPayloads))
        return;
    const bool wideType = payload->type == kActivationRequest && header[kVersion] == kFirstEdition;
    const KFieldTable& fields = wideType ? kFirstEditionActivationFields : *payload->fields;
    if (header[kPayloadLength] < fields.Size() - payload->optionalSize)
        d.Warn(header.Locate(kPayloadLength), "Too short for this payload type");
    d.Take(fields, d.Room());
}

constexpr uint8_t kDefaults[] = {
    0x02, 0xFD, 0x80, 0x01, 0, 0, 0, 0, // a diagnostic message
    0x0E, 0x00, 0x10, 0x00,             // from an external tester to a control unit
    0x31, 0x01, 0x02, 0x00,             // which starts a routine: that request may be of any length
};

} // namespace

constinit const Protocol kDoIp = {
    .name = "DoIP",
    .token = NToken::kDoIp,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carrier = &kUdp,
};

} // namespace NPacketLib
