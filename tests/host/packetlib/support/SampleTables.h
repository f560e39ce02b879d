#pragma once

#include "tests/host/packetlib/support/Samples.h"

/// Ethernet, ARP, IP, ICMP, UDP, TCP and DHCP.
std::vector<Sample> InternetSamples();
/// DoIP, PTP and AVTP.
std::vector<Sample> VehicleSamples();
/// WLAN, GeoNetworking and WSMP.
std::vector<Sample> RadioSamples();

/// A setting in another layer than the sample's own.
inline Setting In(NIPB::Token protocol, Setting setting)
{
    setting.protocol = protocol;
    return setting;
}
