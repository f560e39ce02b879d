#include "packetbuilder/protocols/base/ProtocolTable.h"

#include <algorithm>

using namespace NIPB::NToken;

namespace {

using Id = ProtocolId;

constexpr uint32_t kPlain = 0;
constexpr uint32_t kChecksum = kLayerHasChecksum;
constexpr uint32_t kLength = kLayerHasLength;

constexpr KProtocolTraits kProtocols[] = {
    {Id::Ethernet, "Ethernet", 0x21, kPlain, kEthernet, kEthernetHeader},
    {Id::IPv4, "IPv4", 0x33, kChecksum | kLength, kIPv4, kIPv4Header},
    {Id::Tcp, "TCP", 0x40, kChecksum, kTcp, kTcpHeader},
    {Id::Udp, "UDP", 0x40, kChecksum | kLength, kUdp, kUdpHeader},
    {Id::Arp, "ARP", 0x22, kPlain, kArp, kArpHeader},
    {Id::Rarp, "RARP", 0x22, kPlain, kRarp, kRarpHeader},
    {Id::IcmpV4, "ICMPv4", 0x34, kChecksum, kIcmpV4, kIcmpV4Header},
    {Id::DoIp, "DoIP", 0x41, kLength, kDoIp, kDoIpHeader},
    {Id::IPv6, "IPv6", 0x33, kLength, kIPv6, kIPv6Header},
    {Id::IcmpV6, "ICMPv6", 0x34, kChecksum, kIcmpV6, kIcmpV6Header, 62},
    {Id::Wlan, "WLAN", 0x20, kPlain, kWlan, kWlanHeader},
    {Id::GeoCnh, "GEO-CNH - Common Network Header", 0x30, kPlain, kGeoCnh, kGeoCnhHeader},
    {Id::GeoExt, "GEO-EXT - Extended Network Header", 0x32, kPlain, kGeoExt, kGeoExtHeader},
    {Id::Btp, "BTP - Basic Transport Protocol", 0x34, kPlain, kBtp, kBtpHeader, 106},
    {Id::Security, "C2C SEC - Security Header", 0x31, kPlain, kSecurity, kSecurityHeader, 305},
    {Id::Avtp, "AVTP", 0x22, kLength, kAvtp, kAvtpHeader},
    {Id::Ptp, "PTP", 0x22, kPlain, kPtp, kPtpHeader},
    {Id::GeoBh, "GEO-BH - Basic Header", 0x30, kPlain, kGeoBh, kGeoBhHeader},
    {Id::GeoCh, "GEO-CH - Common Header", 0x32, kPlain, kGeoCh, kGeoChHeader},
    {Id::GeoEh, "GEO-EH - Extended Header", 0x33, kPlain, kGeoEh, kGeoEhHeader, 106},
    {Id::Wsmp, "WSMP - WAVE Short Message Protocol", 0x30, kPlain, kWsmp, kWsmpHeader},
    {Id::Dhcp, "DHCPv4", 0x70, kPlain, kDhcp, kDhcpHeader, 282},
    {Id::WsmpN, "WSMP-N - WAVE Short Message Protocol - Networking Header", 0x30, kPlain, kWsmpN, kWsmpNHeader},
    {Id::WsmpT, "WSMP-T - WAVE Short Message Protocol - Transport Header", 0x32, kPlain, kWsmpT, kWsmpTHeader},
};

struct AvtpFormat {
    NIPB::Token token;
    NIPB::Token lengthToken;
};

constexpr AvtpFormat kAvtpFormats[] = {
    {kAvtpStream, kAvtpStreamDataLength}, {kAvtpIec61883, kAvtpStreamDataLength},
    {kAvtpAaf, kAvtpStreamDataLength},    {kAvtpCvf, kAvtpStreamDataLength},
    {kAvtpTscf, kAvtpStreamDataLength},   {kAvtpMaap, kAvtpMaapDataLength},
    {kAvtpCrf, kAvtpCrfDataLength},       {kAvtpAdp, kAvtpControlDataLength},
    {kAvtpAcmp, kAvtpControlDataLength},  {kAvtpNtscf, kAvtpNtscfDataLength},
    {kAvtpAecp, kAvtpAecpDataLength},     {kAvtpReservedBlocks, kAvtpReservedBlocksLength},
};

/// The first row that has the value in that column, or null.
template <class Row, size_t Count, class Value>
const Row* FindRow(const Row (&table)[Count], Value Row::*column, Value value)
{
    const Row* row = std::ranges::find(table, value, column);
    return row != std::end(table) ? row : nullptr;
}

} // namespace

std::span<const KProtocolTraits> AllProtocols()
{
    return kProtocols;
}

const KProtocolTraits* FindProtocolTraits(ProtocolId id)
{
    return FindRow(kProtocols, &KProtocolTraits::id, id);
}

NIPB::Token ProtocolIdToToken(ProtocolId id)
{
    const bool isKnown = (id >= Id::Ethernet && id <= Id::IcmpV6) || id == Id::Security;
    return isKnown ? FindProtocolTraits(id)->token : kNone;
}

ProtocolId TokenToProtocolId(NIPB::Token token)
{
    if (const KProtocolTraits* traits = FindRow(kProtocols, &KProtocolTraits::token, token))
        return traits->id;
    return token == kAvtpUnknown || GetAvtpLengthToken(token) != kNone ? Id::Avtp : Id::None;
}

NIPB::Token GetAvtpLengthToken(NIPB::Token format)
{
    if (const AvtpFormat* row = FindRow(kAvtpFormats, &AvtpFormat::token, format))
        return row->lengthToken;
    return std::ranges::count(kAvtpReservedStreams, format) > 0 ? kAvtpStreamDataLength : kNone;
}
