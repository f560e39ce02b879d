#pragma once

#include "resources/EthernetIGIds.h"

#include <cstdint>

namespace NEthernetIG {

/// A property is known, and saved, by the string id of its name.
enum class PropertyId : uint32_t {
    LocalMac = IDS_EIG_LOCAL_MAC,
    Method = IDS_EIG_METHOD,
    LocalAddress = IDS_EIG_LOCAL_ADDRESS,
    NetMask = IDS_EIG_NET_MASK,
    Gateway = IDS_EIG_GATEWAY,
    PayloadLength = IDS_EIG_PAYLOAD_LENGTH,
    CycleTime = IDS_EIG_CYCLE_TIME,
    SourceMac = IDS_EIG_SOURCE_MAC,
    DestinationMac = IDS_EIG_DESTINATION_MAC,
    Ethertype = IDS_EIG_ETHERTYPE,
    UdpDestination = IDS_EIG_UDP_DESTINATION,
    UdpSourcePort = IDS_EIG_UDP_SOURCE_PORT,
    UdpDestinationPort = IDS_EIG_UDP_DESTINATION_PORT,
    TcpDestination = IDS_EIG_TCP_DESTINATION,
    TcpSourcePort = IDS_EIG_TCP_SOURCE_PORT,
    TcpDestinationPort = IDS_EIG_TCP_DESTINATION_PORT,
};

/// The values of PropertyId::Method.
constexpr int32_t kManualMethod = 0;
constexpr int32_t kDhcpMethod = 1;

} // namespace NEthernetIG
