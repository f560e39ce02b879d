#pragma once

#include "host/packetlib/engine/Layout.h"

namespace NPacketLib {

/// Where a layer's checksum lies; of no length where the protocol has none.
Bits ChecksumField(const Layer& layer);

/// What belongs into the checksum field of a layer that has one. It covers what the length fields say, not padding.
uint16_t CorrectChecksum(const KLayout& layout, size_t index);

/// False also for a checksum that is left out where it may be, or that a fragment doesn't allow to check.
bool IsChecksumWrong(const KLayout& layout, size_t index);

} // namespace NPacketLib
