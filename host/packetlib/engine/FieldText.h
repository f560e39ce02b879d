#pragma once

// A field's value as text. The bits must lie within the packet.

#include "host/packetlib/engine/Field.h"

namespace NPacketLib {

/// A MAC, IPv4 or IPv6 address, told by its size; anything else in hexadecimal.
std::string AddressText(ByteView address);

/// "0x" and as many digits as the bits need.
std::string HexText(uint64_t value, size_t bitCount);

std::string PlainText(ByteView packet, Bits bits, const Field& field, bool hexadecimal);

/// What the value means, or nothing where it means no more than it says.
std::string InterpretedText(ByteView packet, Bits bits, const Field& field);

} // namespace NPacketLib
