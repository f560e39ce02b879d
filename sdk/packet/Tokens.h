#pragma once

// The numbers by which the packet library knows protocols and fields. Fields that are not named here have tokens
// too, which an inspection reports; those may change between versions and must not be stored.

#include <cstdint>

namespace NIPB {

using Token = uint32_t;

namespace NToken {

constexpr Token kNone = 0;

/// The header and the data of whichever protocol is asked.
constexpr Token kHeader = 1;
constexpr Token kData = 2;

// Ethernet II, also a link type. One 802.1Q tag is part of the header; kEthernetType is the type after it.
constexpr Token kEthernet = 256;
constexpr Token kEthernetHeader = 257;
constexpr Token kEthernetData = 258;
constexpr Token kEthernetType = 259;
constexpr Token kEthernetSource = 260;
constexpr Token kEthernetDestination = 261;
constexpr Token kVlanTag = 2816;
constexpr Token kVlanTagType = 2832;

// IEEE 802.11, also a link type. LLC/SNAP ends the header of a data frame; there is no radio header and no FCS.
constexpr Token kWlan = 2304;
constexpr Token kWlanHeader = 2306;
constexpr Token kWlanData = 2307;
/// As a number, the first flag on the air is the highest bit: see kWlanToDs and kWlanFromDs.
constexpr Token kWlanFlags = 2308;
constexpr Token kWlanAddress1 = 2321;
constexpr Token kWlanAddress2 = 2322;
constexpr Token kWlanAddress3 = 2323;
constexpr Token kWlanAddress4 = 2325;

constexpr Token kArp = 272;
constexpr Token kArpHeader = 273;
constexpr Token kArpSenderMac = 280;
constexpr Token kArpSenderIp = 281;
constexpr Token kArpTargetMac = 282;
constexpr Token kArpTargetIp = 283;

constexpr Token kRarp = 512;
constexpr Token kRarpHeader = 513;
constexpr Token kRarpSenderMac = 520;
constexpr Token kRarpSenderIp = 521;
constexpr Token kRarpTargetMac = 522;
constexpr Token kRarpTargetIp = 523;

constexpr Token kIPv4 = 288;
constexpr Token kIPv4Header = 289;
constexpr Token kIPv4Checksum = 301;
constexpr Token kIPv4Source = 302;
constexpr Token kIPv4Destination = 303;

// The extension headers are part of the header, and yet the payload length counts them.
constexpr Token kIPv6 = 304;
constexpr Token kIPv6Header = 305;
constexpr Token kIPv6Data = 306;
constexpr Token kIPv6PayloadLength = 310;
constexpr Token kIPv6Source = 313;
constexpr Token kIPv6Destination = 314;

constexpr Token kUdp = 352;
constexpr Token kUdpHeader = 353;
constexpr Token kUdpChecksum = 358;

constexpr Token kTcp = 368;
constexpr Token kTcpHeader = 369;
constexpr Token kTcpChecksum = 378;

constexpr Token kIcmpV4 = 384;
constexpr Token kIcmpV4Header = 385;
constexpr Token kIcmpV4Checksum = 389;

constexpr Token kIcmpV6 = 416;
constexpr Token kIcmpV6Header = 417;
constexpr Token kIcmpV6Checksum = 421;

// The header runs to the last option; zeros after it are data.
constexpr Token kDhcp = 480;
constexpr Token kDhcpHeader = 481;

// The header is always 8 bytes. The fields of the payload type lie in the data.
constexpr Token kDoIp = 500;
constexpr Token kDoIpHeader = 501;
constexpr Token kDoIpVersion = 503;
constexpr Token kDoIpPayloadType = 505;
constexpr Token kDoIpPayloadLength = 506;

constexpr Token kPtp = 2592;
constexpr Token kPtpHeader = 2593;

// GeoNetworking by TS 102 636-4-1: the common network header and the extended header.
constexpr Token kGeoCnh = 2352;
constexpr Token kGeoCnhHeader = 2353;
constexpr Token kGeoExt = 2400;
constexpr Token kGeoExtHeader = 2401;

// GeoNetworking by EN 302 636-4-1: the basic, the common and the extended header.
constexpr Token kGeoBh = 3328;
constexpr Token kGeoBhHeader = 3329;
constexpr Token kGeoBhNextHeader = 3332;
constexpr Token kGeoCh = 3344;
constexpr Token kGeoChHeader = 3345;
constexpr Token kGeoChHeaderType = 3349;
constexpr Token kGeoEh = 3376;
constexpr Token kGeoEhHeader = 3377;

constexpr Token kSecurity = 2456;
constexpr Token kSecurityHeader = 2457;

constexpr Token kBtp = 2448;
constexpr Token kBtpHeader = 2449;
constexpr Token kBtpDestinationPort = 2451;
constexpr Token kBtpSourcePort = 2452;

// WSMP version 2. Element id 129 brings the first control byte, and each more-bit the next.
constexpr Token kWsmp = 3472;
constexpr Token kWsmpHeader = 3473;
constexpr Token kWsmpPsid = 3478;
constexpr Token kWsmpElementId = 3493;
constexpr Token kWsmpControl1 = 3497;
constexpr Token kWsmpControl1More = 3498;
constexpr Token kWsmpControl2 = 3501;
constexpr Token kWsmpControl2More = 3502;
constexpr Token kWsmpControl3 = 3504;

// WSMP version 3: the networking and the transport header.
constexpr Token kWsmpN = 3840;
constexpr Token kWsmpNHeader = 3841;
constexpr Token kWsmpT = 3888;
constexpr Token kWsmpTHeader = 3889;
constexpr Token kWsmpTPsid = 3891;
constexpr Token kWsmpTLength = 3897;

// A layer of AVTP is listed under its format's token, and is found by that or by kAvtp. Its header, kAvtpHeader in
// every format, ends where the format's length field starts to count.
constexpr Token kAvtp = 2688;
constexpr Token kAvtpHeader = 2689;
constexpr Token kAvtpUnknown = 53664; ///< Has no length field.
constexpr Token kAvtpStream = 53680;  ///< A stream format that the library knows no more of.
constexpr Token kAvtpIec61883 = 53696;
constexpr Token kAvtpAaf = 53728;
constexpr Token kAvtpCvf = 53739;
constexpr Token kAvtpTscf = 53746;
constexpr Token kAvtpStreamDataLength = 53693; ///< Of the five formats above.
constexpr Token kAvtpMaap = 53712;
constexpr Token kAvtpMaapDataLength = 53717;
constexpr Token kAvtpCrf = 54064;
constexpr Token kAvtpCrfDataLength = 54077;
constexpr Token kAvtpAdp = 54184;
constexpr Token kAvtpAcmp = 54192;
constexpr Token kAvtpControlDataLength = 54197; ///< Of ADP and ACMP.
constexpr Token kAvtpNtscf = 54208;
constexpr Token kAvtpNtscfDataLength = 54214;
constexpr Token kAvtpAecp = 54224;
constexpr Token kAvtpAecpDataLength = 54230;

/// Set aside for further AVTP formats. No layer carries them in this version of the library.
constexpr Token kAvtpReservedStreams[] = {53936, 53952, 53984, 54000, 54080, 54112, 54160, 54176};
constexpr Token kAvtpReservedBlocks = 54144;
constexpr Token kAvtpReservedBlocksLength = 54150; ///< Counts blocks of 16 bytes.

} // namespace NToken

/// Bits of the field NToken::kWlanFlags.
constexpr uint32_t kWlanToDs = 0x80;
constexpr uint32_t kWlanFromDs = 0x40;

} // namespace NIPB
