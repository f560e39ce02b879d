#pragma once

// A field's bits as a number. The bits must lie within the packet.

#include "host/packetlib/engine/Field.h"

#include <optional>

namespace NPacketLib {

/// The most bytes that a count or a PSID takes.
constexpr size_t kMaxVariableSize = 4;

/// The bytes that a count or a PSID takes, from its first byte.
size_t VariableSize(uint8_t first);

/// The greatest count of so many bytes. Each gives one bit to the prefix (0, 10, 110, 1110) and seven to the value.
constexpr uint64_t MaxCount(size_t size)
{
    return LowBits(size * 7);
}

/// Makes the bits a count or PSID of their width, with the lowest value of that width.
void ClearVariable(ByteSpan packet, Bits bits);

/// The PSID that a form on the wire stands for.
uint64_t DecodePsid(uint64_t encoded, size_t size);

/// Nothing for a field of more than 64 bits.
std::optional<uint64_t> ReadNumber(ByteView packet, Bits bits, Form form);

/// Fails, and changes nothing, when the field can't hold the value.
bool WriteNumber(ByteSpan packet, Bits bits, Form form, uint64_t value);

} // namespace NPacketLib
