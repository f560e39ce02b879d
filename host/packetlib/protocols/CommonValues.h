#pragma once

// The named values that more than one protocol has.

#include "host/packetlib/engine/Field.h"

namespace NPacketLib {

inline constexpr NamedValue kNoYes[] = {{0, "No"}, {1, "Yes"}};

inline constexpr Meaning kFlag = Named(kNoYes);
inline constexpr Meaning kByteCount = Unit("bytes");
inline constexpr Meaning kSeconds = Unit("s");
inline constexpr Meaning kMilliseconds = Unit("ms");
inline constexpr Meaning kNanoseconds = Unit("ns");

inline constexpr NamedValue kEtherTypes[] = {
    {0x0707, "GeoNetworking, TS 102 636"},
    {0x0800, "IPv4"},
    {0x0806, "ARP"},
    {0x0842, "Wake-on-LAN"},
    {0x22EA, "Stream Reservation"},
    {0x22F0, "AVTP"},
    {0x8035, "RARP"},
    {0x8100, "VLAN tag"},
    {0x86DD, "IPv6"},
    {0x8808, "Flow control"},
    {0x888E, "EAP over LAN"},
    {0x88A8, "Service VLAN tag"},
    {0x88B5, "Local experimental 1"},
    {0x88B6, "Local experimental 2"},
    {0x88CC, "LLDP"},
    {0x88DC, "WSMP"},
    {0x88E5, "MACsec"},
    {0x88F5, "MVRP"},
    {0x88F7, "PTP"},
    {0x8947, "GeoNetworking, EN 302 636"},
};

inline constexpr NamedValue kHardwareTypes[] = {
    {1, "Ethernet"},     {6, "IEEE 802"},   {15, "Frame Relay"}, {16, "ATM"},
    {20, "Serial line"}, {24, "IEEE 1394"}, {27, "EUI-64"},      {32, "InfiniBand"},
};

inline constexpr NamedValue kIpProtocols[] = {
    {0, "Hop-by-Hop Options"},
    {1, "ICMPv4"},
    {2, "IGMP"},
    {4, "IPv4"},
    {6, "TCP"},
    {17, "UDP"},
    {41, "IPv6"},
    {43, "Routing Header"},
    {44, "Fragment Header"},
    {47, "GRE"},
    {50, "ESP"},
    {51, "Authentication Header"},
    {58, "ICMPv6"},
    {59, "No next header"},
    {60, "Destination Options"},
    {89, "OSPF"},
    {132, "SCTP"},
    {135, "Mobility Header"},
    {253, "Experimental 1"},
    {254, "Experimental 2"},
};

inline constexpr NamedValue kCodePoints[] = {
    {0, "Default"},
    {8, "CS1"},
    {10, "AF11"},
    {12, "AF12"},
    {14, "AF13"},
    {16, "CS2"},
    {18, "AF21"},
    {20, "AF22"},
    {22, "AF23"},
    {24, "CS3"},
    {26, "AF31"},
    {28, "AF32"},
    {30, "AF33"},
    {32, "CS4"},
    {34, "AF41"},
    {36, "AF42"},
    {38, "AF43"},
    {40, "CS5"},
    {46, "Expedited forwarding"},
    {48, "CS6"},
    {56, "CS7"},
};

inline constexpr NamedValue kCongestionMarks[] = {
    {0, "Not ECN-capable"},
    {1, "ECN-capable 1"},
    {2, "ECN-capable 0"},
    {3, "Congestion experienced"},
};

} // namespace NPacketLib
