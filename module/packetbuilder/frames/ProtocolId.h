#pragma once

#include <cstdint>

/// The protocols that a frame's layers can be of. The numbers are saved with the frames.
enum class ProtocolId : uint32_t {
    None = 0,
    Ethernet = 2,
    IPv4 = 3,
    Tcp = 4,
    Udp = 5,
    Arp = 6,
    Rarp = 7,
    IcmpV4 = 8,
    DoIp = 9,
    IPv6 = 10,
    IcmpV6 = 11,
    Wlan = 12,
    GeoCnh = 13,
    GeoExt = 14,
    Btp = 15,
    Security = 16,
    Avtp = 17,
    Ptp = 18,
    GeoBh = 19,
    GeoCh = 20,
    GeoEh = 21,
    Wsmp = 22,
    Dhcp = 23,
    WsmpN = 25,
    WsmpT = 26,
};
