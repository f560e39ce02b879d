#pragma once

// What the host and the tests see of the packet library. It has no state, so any thread may use it, each with
// packets of its own.

#include "sdk/packet/PacketLibrary.h"

#include <span>
#include <string>

namespace NPacketLib {

NIPB::IPacketLibrary& PacketLibrary();
NIPB::IProtocolConstants& ProtocolConstants();

/// A frame as one line of a trace. All is empty for a frame that is too short for its link header.
struct FrameSummary {
    std::string source; ///< The IP address where there is one, else the MAC address.
    std::string destination;
    std::string protocol; ///< The innermost one.
};

/// `link` is NIPB::NToken::kEthernet or NIPB::NToken::kWlan.
FrameSummary Summarize(NIPB::Token link, std::span<const uint8_t> frame);

} // namespace NPacketLib
