#pragma once

#include "host/packetlib/engine/Bits.h"
#include "sdk/packet/PacketLibrary.h"

#include <string_view>

namespace NPacketLib {

/// Null for an unknown kind.
NIPB::ICoder* FindCoder(NIPB::CoderKind kind);

/// The one object that stands for every protocol: a field's token is all that its coder needs to know.
NIPB::IProtocol& ProtocolEntry();

/// Copies as much as fits, with a terminator, into a buffer that isn't empty. Gives the number of characters.
size_t CopyText(std::string_view text, std::span<char> buffer);

/// Stores a number as an integer of the buffer's size. Fails when it doesn't fit.
bool StoreInteger(uint64_t value, ByteSpan buffer);

} // namespace NPacketLib
