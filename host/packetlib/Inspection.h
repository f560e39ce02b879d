#pragma once

#include "host/packetlib/Packet.h"

namespace NPacketLib {

/// Leads the inspector through the fields of the packet's layer with this token.
NIPB::Result InspectLayer(KPacket& packet, Token token, NIPB::IPacketInspector& inspector);

} // namespace NPacketLib
