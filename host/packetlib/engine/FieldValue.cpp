#include "host/packetlib/engine/FieldValue.h"

#include <algorithm>
#include <bit>

namespace NPacketLib {
namespace {

constexpr size_t kMaxNumberBits = 64;

uint64_t VariablePrefix(size_t size)
{
    return (LowBits(size) - 1) << (size * 7);
}

/// Each width of PSID goes on counting where the narrower one ends.
uint64_t FirstPsid(size_t size)
{
    return size <= 1 ? 0 : FirstPsid(size - 1) + MaxCount(size - 1) + 1;
}

std::optional<uint64_t> EncodeVariable(uint64_t value, size_t size, uint64_t first)
{
    const uint64_t mask = MaxCount(size);
    if ((value & ~mask) == VariablePrefix(size))
        return value;
    if (value < first || value - first > mask)
        return std::nullopt;
    return VariablePrefix(size) | (value - first);
}

/// Where a bit of a little-endian or mirrored number lies, in the usual counting.
Bits LittleBit(Bits bits, Form form, size_t significance)
{
    const size_t position = form == Form::MirroredBitField ? bits.End() - 1 - significance : bits.offset + significance;
    return {position ^ 7, 1};
}

bool IsLittle(Form form)
{
    return form == Form::LittleNumber || form == Form::LittleBitField || form == Form::MirroredBitField;
}

} // namespace

size_t VariableSize(uint8_t first)
{
    return std::min<size_t>(std::countl_one(first) + 1, kMaxVariableSize);
}

void ClearVariable(ByteSpan packet, Bits bits)
{
    WriteBits(packet, bits, VariablePrefix(bits.ByteCount()));
}

uint64_t DecodePsid(uint64_t encoded, size_t size)
{
    return FirstPsid(size) + (encoded & MaxCount(size));
}

std::optional<uint64_t> ReadNumber(ByteView packet, Bits bits, Form form)
{
    if (bits.length > kMaxNumberBits)
        return std::nullopt;
    if (form == Form::Count)
        return ReadBits(packet, bits) & MaxCount(bits.ByteCount());
    if (!IsLittle(form))
        return ReadBits(packet, bits);

    uint64_t value = 0;
    for (size_t i = 0; i < bits.length; ++i)
        value |= ReadBits(packet, LittleBit(bits, form, i)) << i;
    return value;
}

bool WriteNumber(ByteSpan packet, Bits bits, Form form, uint64_t value)
{
    if (bits.length > kMaxNumberBits || value > LowBits(bits.length))
        return false;

    if (form == Form::Count || form == Form::Psid) {
        const size_t size = bits.ByteCount();
        const auto encoded = EncodeVariable(value, size, form == Form::Psid ? FirstPsid(size) : 0);
        if (!encoded)
            return false;
        WriteBits(packet, bits, *encoded);
    } else if (IsLittle(form)) {
        for (size_t i = 0; i < bits.length; ++i)
            WriteBits(packet, LittleBit(bits, form, i), value >> i);
    } else {
        WriteBits(packet, bits, value);
    }
    return true;
}

} // namespace NPacketLib
