// DHCP for IPv4, with its options.

#include "host/packetlib/engine/Options.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

#include <array>

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kHardwareSize{16, 8};
constexpr Bits kCookie{0, 32};
constexpr uint8_t kMaxHardwareSize = 16;
constexpr uint32_t kDhcpCookie = 0x63825363;

constexpr NamedValue kOperations[] = {{1, "Boot request"}, {2, "Boot reply"}};
constexpr NamedValue kCookies[] = {{kDhcpCookie, "DHCP"}};

const KFieldTable kHeader = {
    {"Operation", {0, 8}, Number, Named(kOperations)},
    {"Hardware Type", {8, 8}, Number, Named(kHardwareTypes)},
    {"Hardware Address Size", kHardwareSize, Number, kByteCount},
    {"Hops", {24, 8}},
    {"Transaction ID", {32, 32}, Number, Hex()},
    {"Time Elapsed", {64, 16}, Number, kSeconds},
    {"Flags", {80, 16}, Number, Hex()},
    {"Broadcast", {80, 1}, BitField, kFlag},
    {"Client IP Address", {96, 32}, IPv4},
    {"Your IP Address", {128, 32}, IPv4},
    {"Next Server IP Address", {160, 32}, IPv4},
    {"Relay Agent IP Address", {192, 32}, IPv4},
    {"Client MAC Address", {224, 48}, Mac},
    {"Client Address Padding", {272, 80}, Bytes},
    {"Server Host Name", {352, 512}, Text},
    {"Boot File Name", {864, 1024}, Text},
};

const KFieldTable kCookieField = {{"Magic Cookie", kCookie, Number, Hex(kCookies)}};

enum OptionType : uint8_t {
    kPad = 0,
    kSubnetMask = 1,
    kTimeOffset = 2,
    kRouters = 3,
    kDnsServers = 6,
    kHostName = 12,
    kDomainName = 15,
    kInterfaceMtu = 26,
    kBroadcastAddress = 28,
    kNtpServers = 42,
    kRequestedAddress = 50,
    kLeaseTime = 51,
    kOverload = 52,
    kMessageType = 53,
    kServerIdentifier = 54,
    kParameterRequests = 55,
    kMessage = 56,
    kMaxMessageSize = 57,
    kRenewalTime = 58,
    kRebindingTime = 59,
    kVendorClass = 60,
    kClientIdentifier = 61,
    kTftpServer = 66,
    kBootFile = 67,
    kEnd = 255,
};

constexpr NamedValue kOptionTypes[] = {
    {kPad, "Pad"},
    {kSubnetMask, "Subnet Mask"},
    {kTimeOffset, "Time Offset"},
    {kRouters, "Routers"},
    {kDnsServers, "DNS Servers"},
    {kHostName, "Host Name"},
    {kDomainName, "Domain Name"},
    {kInterfaceMtu, "Interface MTU"},
    {kBroadcastAddress, "Broadcast Address"},
    {33, "Static Routes"},
    {kNtpServers, "NTP Servers"},
    {43, "Vendor-Specific Information"},
    {kRequestedAddress, "Requested IP Address"},
    {kLeaseTime, "Lease Time"},
    {kOverload, "Option Overload"},
    {kMessageType, "Message Type"},
    {kServerIdentifier, "Server Identifier"},
    {kParameterRequests, "Parameter Request List"},
    {kMessage, "Message"},
    {kMaxMessageSize, "Maximum Message Size"},
    {kRenewalTime, "Renewal Time"},
    {kRebindingTime, "Rebinding Time"},
    {kVendorClass, "Vendor Class Identifier"},
    {kClientIdentifier, "Client Identifier"},
    {kTftpServer, "TFTP Server Name"},
    {kBootFile, "Boot File Name"},
    {80, "Rapid Commit"},
    {81, "Client FQDN"},
    {82, "Relay Agent Information"},
    {119, "Domain Search List"},
    {121, "Classless Static Routes"},
    {kEnd, "End"},
};

constexpr NamedValue kMessageTypes[] = {
    {1, "Discover"}, {2, "Offer"},   {3, "Request"}, {4, "Decline"},     {5, "Ack"},
    {6, "Nak"},      {7, "Release"}, {8, "Inform"},  {9, "Force renew"},
};
constexpr NamedValue kOverloads[] = {{1, "Boot file name"}, {2, "Server host name"}, {3, "Both names"}};

const KFieldTable kOptionHead = OptionHead(kOptionTypes);
const KFieldTable kAddress = {{"Address", {0, 32}, IPv4}};
const KFieldTable kMask = {{"Mask", {0, 32}, IPv4}};
const KFieldTable kText = {{"Text", {0, kRest}, Text}};
const KFieldTable kTime = {{"Time", {0, 32}, Number, kSeconds}};
const KFieldTable kOffset = {{"Offset", {0, 32}, Number, SignedUnit("s")}};
const KFieldTable kSize = {{"Size", {0, 16}, Number, kByteCount}};
const KFieldTable kOverloaded = {{"Overloaded Fields", {0, 8}, Number, Named(kOverloads)}};
const KFieldTable kMessageTypeField = {{"Message Type", {0, 8}, Number, Named(kMessageTypes)}};
const KFieldTable kParameter = {{"Parameter", {0, 8}, Number, Named(kOptionTypes)}};
const KFieldTable kClient = {{"Identifier Type", {0, 8}, Number, Named(kHardwareTypes)},
                             {"Identifier", {8, kRest}, Identifier}};

constexpr Body kOptionBodies[] = {
    {kSubnetMask, &kMask},
    {kTimeOffset, &kOffset},
    {.type = kRouters, .fields = &kAddress, .repeated = true},
    {.type = kDnsServers, .fields = &kAddress, .repeated = true},
    {kHostName, &kText},
    {kDomainName, &kText},
    {kInterfaceMtu, &kSize},
    {kBroadcastAddress, &kAddress},
    {.type = kNtpServers, .fields = &kAddress, .repeated = true},
    {kRequestedAddress, &kAddress},
    {kLeaseTime, &kTime},
    {kOverload, &kOverloaded},
    {kMessageType, &kMessageTypeField},
    {kServerIdentifier, &kAddress},
    {.type = kParameterRequests, .fields = &kParameter, .repeated = true},
    {kMessage, &kText},
    {kMaxMessageSize, &kSize},
    {kRenewalTime, &kTime},
    {kRebindingTime, &kTime},
    {kVendorClass, &kText},
    {kClientIdentifier, &kClient},
    {kTftpServer, &kText},
    {kBootFile, &kText},
};

// Pads after the last option stay data, so that there is a payload to type further options into.
constexpr OptionFormat kOptions = {
    .head = kOptionHead,
    .bodies = kOptionBodies,
    .uncounted = kOptionHeadSize,
    .filler = kPad,
    .terminator = kEnd,
    .showsFiller = false,
};

void Dissect(KDissector& d)
{
    const KGroup header = d.Take(kHeader);
    if (header[kHardwareSize] > kMaxHardwareSize)
        d.Warn(header.Locate(kHardwareSize), "At most 16 bytes fit");
    // Plain BOOTP has another cookie, or none.
    if (d.Room() >= kCookieField.Size() && d.Take(kCookieField)[kCookie] == kDhcpCookie)
        TakeOptions(d, kOptions, d.Position() + d.Room());
}

constexpr auto kDefaults = [] {
    constexpr size_t kFixedSize = 236;
    std::array<uint8_t, kFixedSize + kCookie.ByteCount()> bytes{1, 1, 6, 0, 0, 0, 0, 1}; // a request on Ethernet
    WriteBits(bytes, kCookie.At(kFixedSize), kDhcpCookie);
    return bytes;
}();

} // namespace

constinit const Protocol kDhcp = {
    .name = "DHCPv4",
    .token = NToken::kDhcp,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carrier = &kUdp,
};

} // namespace NPacketLib
