#pragma once

// The protocols that the library knows, and the numbers by which one names the next.

#include "host/packetlib/engine/Protocol.h"

namespace NPacketLib {

extern const Protocol kEthernet, kWlan;
extern const Protocol kArp, kRarp, kIPv4, kIPv6, kIcmpV4, kIcmpV6, kUdp, kTcp, kDhcp, kDoIp;
extern const Protocol kPtp, kAvtp;
extern const Protocol kGeoBh, kGeoCh, kGeoEh, kSecurity, kGeoCnh, kGeoExt, kBtp;
extern const Protocol kWsmp, kWsmpN, kWsmpT;

std::span<const Protocol* const> AllProtocols();
/// Null for a token that names no protocol.
const Protocol* FindProtocol(Token token);
/// Null for a token that names no link type.
const Protocol* FindLink(Token token);

constexpr uint16_t kWsmpEtherType = 0x88DC;

inline constexpr Successor kEtherTypeSuccessors[] = {
    {0x0800, &kIPv4}, {0x86DD, &kIPv6},  {0x0806, &kArp},    {0x8035, &kRarp},         {0x22F0, &kAvtp},
    {0x88F7, &kPtp},  {0x8947, &kGeoBh}, {0x0707, &kGeoCnh}, {kWsmpEtherType, &kWsmp}, {kWsmpEtherType, &kWsmpN},
};

/// Goes on with the protocol that an Ethernet type names. The cursor stands at the header's end.
void FollowEtherType(KDissector& d, uint64_t type);

/// Which of the two versions of WSMP, which share their Ethernet type, starts at the cursor.
const Protocol& WsmpVersionAt(const KDissector& d);

constexpr uint8_t kIcmpV4Number = 1;
constexpr uint8_t kTcpNumber = 6;
constexpr uint8_t kUdpNumber = 17;
constexpr uint8_t kIcmpV6Number = 58;

inline constexpr Successor kIpSuccessors[] = {
    {kUdpNumber, &kUdp},       {kTcpNumber, &kTcp}, {kIcmpV4Number, &kIcmpV4},
    {kIcmpV6Number, &kIcmpV6}, {4, &kIPv4},         {41, &kIPv6},
};

} // namespace NPacketLib
