// The control formats of AVTP: MAAP, and the three protocols of IEEE 1722.1. Their bodies lie in the data.

#include "host/packetlib/protocols/Avtp.h"
#include "host/packetlib/protocols/CommonValues.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kMessageType{12, 4};
constexpr Bits kStatus{16, 5};
constexpr Bits kDataLength{21, 11};
constexpr Bits kId{32, 64};
constexpr size_t kHeaderSize = 12;

KFieldTable DataLength(Token token)
{
    return {{"Control Data Length", kDataLength, Number, kByteCount, token}};
}

const KFieldTable kMaapLength = DataLength(NToken::kAvtpMaapDataLength);
const KFieldTable kAecpLength = DataLength(NToken::kAvtpAecpDataLength);
const KFieldTable kControlLength = DataLength(NToken::kAvtpControlDataLength);
const KFieldTable kStreamId = {{"Stream ID", kId, Identifier}};

KGroup TakeMessage(KDissector& d, const KFieldTable& start, const KFieldTable& length, const KFieldTable& id,
                   const KFieldTable& body)
{
    d.Show(start);
    d.Show(length);
    const KGroup header = d.Take(id, kHeaderSize);
    d.EndHeader();
    d.Limit(header, kDataLength, d.Position());
    if (header[kDataLength] < body.Size())
        d.Warn(header.Locate(kDataLength), "Too short for this message");
    d.Take(body, std::min(body.Size(), d.Room()));
    return header;
}

// MAAP

constexpr NamedValue kMaapTypes[] = {{1, "Probe"}, {2, "Defend"}, {3, "Announce"}};

const KFieldTable kMaapStart = {{"Message Type", kMessageType, Number, Named(kMaapTypes)}, {"MAAP Version", kStatus}};

const KFieldTable kMaapBody = {
    {"Requested Start Address", {0, 48}, Mac},
    {"Requested Count", {48, 16}},
    {"Conflict Start Address", {64, 48}, Mac},
    {"Conflict Count", {112, 16}},
};

// ADP

constexpr NamedValue kAdpTypes[] = {{0, "Entity available"}, {1, "Entity departing"}, {2, "Entity discover"}};

const KFieldTable kAdpStart = {
    {"Message Type", kMessageType, Number, Named(kAdpTypes)},
    {"Valid Time", kStatus, Number, Unit("s", 2)},
};
const KFieldTable kEntityId = {{"Entity ID", kId, Identifier}};

const KFieldTable kAdpBody = {
    {"Entity Model ID", {0, 64}, Identifier},
    {"Entity Capabilities", {64, 32}, Number, Hex()},
    {"gPTP Supported", {85, 1}, BitField, kFlag},
    {"Class B Supported", {86, 1}, BitField, kFlag},
    {"Class A Supported", {87, 1}, BitField, kFlag},
    {"Vendor Unique Supported", {88, 1}, BitField, kFlag},
    {"Association ID Valid", {89, 1}, BitField, kFlag},
    {"Association ID Supported", {90, 1}, BitField, kFlag},
    {"Legacy AV/C", {91, 1}, BitField, kFlag},
    {"Entity Model Supported", {92, 1}, BitField, kFlag},
    {"Gateway Entity", {93, 1}, BitField, kFlag},
    {"Address Access Supported", {94, 1}, BitField, kFlag},
    {"Firmware Upgrade Mode", {95, 1}, BitField, kFlag},
    {"Talker Stream Sources", {96, 16}},
    {"Talker Capabilities", {112, 16}, Number, Hex()},
    {"Video Source", {112, 1}, BitField, kFlag},
    {"Audio Source", {113, 1}, BitField, kFlag},
    {"MIDI Source", {114, 1}, BitField, kFlag},
    {"SMPTE Source", {115, 1}, BitField, kFlag},
    {"Media Clock Source", {116, 1}, BitField, kFlag},
    {"Control Source", {117, 1}, BitField, kFlag},
    {"Other Source", {118, 1}, BitField, kFlag},
    {"Talker Implemented", {127, 1}, BitField, kFlag},
    {"Listener Stream Sinks", {128, 16}},
    {"Listener Capabilities", {144, 16}, Number, Hex()},
    {"Video Sink", {144, 1}, BitField, kFlag},
    {"Audio Sink", {145, 1}, BitField, kFlag},
    {"MIDI Sink", {146, 1}, BitField, kFlag},
    {"SMPTE Sink", {147, 1}, BitField, kFlag},
    {"Media Clock Sink", {148, 1}, BitField, kFlag},
    {"Control Sink", {149, 1}, BitField, kFlag},
    {"Other Sink", {150, 1}, BitField, kFlag},
    {"Listener Implemented", {159, 1}, BitField, kFlag},
    {"Controller Capabilities", {160, 32}, Number, Hex()},
    {"Controller Implemented", {191, 1}, BitField, kFlag},
    {"Available Index", {192, 32}},
    {"gPTP Grandmaster ID", {224, 64}, Identifier},
    {"gPTP Domain Number", {288, 8}},
    {"Identify Control Index", {320, 16}},
    {"Interface Index", {336, 16}},
    {"Association ID", {352, 64}, Identifier},
    {"Reserved", {416, 32}},
};

// AECP

constexpr uint8_t kAemResponse = 1;

constexpr NamedValue kAecpTypes[] = {
    {0, "AEM command"},
    {kAemResponse, "AEM response"},
    {2, "Address access command"},
    {3, "Address access response"},
    {4, "AV/C command"},
    {5, "AV/C response"},
    {6, "Vendor unique command"},
    {7, "Vendor unique response"},
    {8, "HDCP APM command"},
    {9, "HDCP APM response"},
    {14, "Extended command"},
    {15, "Extended response"},
};
constexpr NamedValue kAecpStates[] = {
    {0, "Success"},
    {1, "Not implemented"},
    {2, "No such descriptor"},
    {3, "Entity locked"},
    {4, "Entity acquired"},
    {5, "Not authenticated"},
    {6, "Authentication disabled"},
    {7, "Bad arguments"},
    {8, "No resources"},
    {9, "In progress"},
    {10, "Entity misbehaving"},
    {11, "Not supported"},
    {12, "Stream is running"},
};
constexpr NamedValue kAemCommands[] = {
    {0x00, "Acquire entity"},
    {0x01, "Lock entity"},
    {0x02, "Entity available"},
    {0x03, "Controller available"},
    {0x04, "Read descriptor"},
    {0x05, "Write descriptor"},
    {0x06, "Set configuration"},
    {0x07, "Get configuration"},
    {0x08, "Set stream format"},
    {0x09, "Get stream format"},
    {0x0E, "Set stream info"},
    {0x0F, "Get stream info"},
    {0x10, "Set name"},
    {0x11, "Get name"},
    {0x14, "Set sampling rate"},
    {0x15, "Get sampling rate"},
    {0x16, "Set clock source"},
    {0x17, "Get clock source"},
    {0x18, "Set control"},
    {0x19, "Get control"},
    {0x22, "Start streaming"},
    {0x23, "Stop streaming"},
    {0x24, "Register for notifications"},
    {0x25, "Deregister from notifications"},
    {0x26, "Identify notification"},
    {0x27, "Get AVB info"},
    {0x28, "Get AS path"},
    {0x29, "Get counters"},
    {0x2A, "Reboot"},
};

const KFieldTable kAecpStart = {
    {"Message Type", kMessageType, Number, Named(kAecpTypes)},
    {"Status", kStatus, Number, Named(kAecpStates)},
};
const KFieldTable kTargetId = {{"Target Entity ID", kId, Identifier}};
const KFieldTable kAecpBody = {{"Controller Entity ID", {0, 64}, Identifier}, {"Sequence ID", {64, 16}}};

const KFieldTable kAemCommand = {
    {"Unsolicited", {0, 1}, BitField, kFlag},
    {"Command Type", {1, 15}, Number, Hex(kAemCommands)},
    {"Command Data", {16, kRest}, Bytes},
};

// ACMP

constexpr NamedValue kAcmpTypes[] = {
    {0, "Connect TX command"},         {1, "Connect TX response"},         {2, "Disconnect TX command"},
    {3, "Disconnect TX response"},     {4, "Get TX state command"},        {5, "Get TX state response"},
    {6, "Connect RX command"},         {7, "Connect RX response"},         {8, "Disconnect RX command"},
    {9, "Disconnect RX response"},     {10, "Get RX state command"},       {11, "Get RX state response"},
    {12, "Get TX connection command"}, {13, "Get TX connection response"},
};
constexpr NamedValue kAcmpStates[] = {
    {0, "Success"},
    {1, "Unknown listener"},
    {2, "Unknown talker"},
    {3, "Talker has no destination address"},
    {4, "Talker has no stream index"},
    {5, "Talker has no bandwidth"},
    {6, "Talker exclusive"},
    {7, "Talker timed out"},
    {8, "Listener exclusive"},
    {9, "State unavailable"},
    {10, "Not connected"},
    {11, "No such connection"},
    {12, "Could not send"},
    {13, "Talker misbehaving"},
    {14, "Listener misbehaving"},
    {16, "Controller not authorized"},
    {17, "Incompatible request"},
    {31, "Not supported"},
};

const KFieldTable kAcmpStart = {
    {"Message Type", kMessageType, Number, Named(kAcmpTypes)},
    {"Status", kStatus, Number, Named(kAcmpStates)},
};

const KFieldTable kAcmpBody = {
    {"Controller Entity ID", {0, 64}, Identifier},
    {"Talker Entity ID", {64, 64}, Identifier},
    {"Listener Entity ID", {128, 64}, Identifier},
    {"Talker Unique ID", {192, 16}},
    {"Listener Unique ID", {208, 16}},
    {"Stream Destination", {224, 48}, Mac},
    {"Connection Count", {272, 16}},
    {"Sequence ID", {288, 16}},
    {"Flags", {304, 16}, Number, Hex()},
    {"Talker Failed", {313, 1}, BitField, kFlag},
    {"Encrypted", {314, 1}, BitField, kFlag},
    {"Supports Encryption", {315, 1}, BitField, kFlag},
    {"Streaming Wait", {316, 1}, BitField, kFlag},
    {"Saved State", {317, 1}, BitField, kFlag},
    {"Fast Connect", {318, 1}, BitField, kFlag},
    {"Class B", {319, 1}, BitField, kFlag},
    {"Stream VLAN ID", {320, 16}},
    {"Reserved", {336, 16}},
};

} // namespace

void NAvtp::DissectMaap(KDissector& d)
{
    TakeMessage(d, kMaapStart, kMaapLength, kStreamId, kMaapBody);
}

void NAvtp::DissectAdp(KDissector& d)
{
    TakeMessage(d, kAdpStart, kControlLength, kEntityId, kAdpBody);
}

void NAvtp::DissectAecp(KDissector& d)
{
    if (TakeMessage(d, kAecpStart, kAecpLength, kTargetId, kAecpBody)[kMessageType] <= kAemResponse)
        d.Take(kAemCommand, d.Room());
}

void NAvtp::DissectAcmp(KDissector& d)
{
    TakeMessage(d, kAcmpStart, kControlLength, kStreamId, kAcmpBody);
}

} // namespace NPacketLib
