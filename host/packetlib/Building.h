#pragma once

// What changes a packet as a whole. Each step changes nothing when it fails.

#include "host/packetlib/Packet.h"

namespace NPacketLib {

/// `carrier` is null for the protocol's usual one.
bool BuildDefaultPacket(KPacket& packet, const Protocol& protocol, const Protocol* carrier);

/// Fills in lengths and checksums. Fails when a length is too great for its field.
bool CompletePacket(KPacket& packet);

/// Only data, counts and PSIDs can be resized.
bool ResizeField(const BoundField& field, size_t size);

} // namespace NPacketLib
