#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace NPacketLib {

using ByteView = std::span<const uint8_t>;
using ByteSpan = std::span<uint8_t>;

/// A run of bits, counted from the highest bit of the first byte as the standards' diagrams do.
struct Bits {
    size_t offset = 0;
    size_t length = 0;

    constexpr size_t End() const { return offset + length; }
    constexpr size_t FirstByte() const { return offset / 8; }
    constexpr size_t EndByte() const { return (End() + 7) / 8; }
    constexpr size_t ByteCount() const { return EndByte() - FirstByte(); }
    /// The same run, in a header that starts at the given byte.
    constexpr Bits At(size_t byte) const { return {offset + byte * 8, length}; }
    constexpr bool Contains(Bits inner) const { return offset <= inner.offset && inner.End() <= End(); }
    constexpr bool operator==(const Bits&) const = default;
};

constexpr uint64_t LowBits(size_t count)
{
    return count < 64 ? (uint64_t{1} << count) - 1 : ~uint64_t{0};
}

/// Reads a big-endian number that touches at most 8 bytes. One that reaches past the end reads as 0.
/// Giving a header's start as `origin` keeps a constant run constant, and the reading a few instructions.
constexpr uint64_t ReadBits(ByteView bytes, Bits bits, size_t origin = 0)
{
    if (origin + bits.EndByte() > bytes.size())
        return 0;
    uint64_t value = 0;
    for (size_t i = bits.FirstByte(); i < bits.EndByte(); ++i)
        value = value << 8 | bytes[origin + i];
    return value >> (bits.EndByte() * 8 - bits.End()) & LowBits(bits.length);
}

/// Writes the low bits of a number, big-endian. The run must lie within the bytes.
constexpr void WriteBits(ByteSpan bytes, Bits bits, uint64_t value)
{
    const size_t shift = bits.EndByte() * 8 - bits.End();
    uint64_t mask = LowBits(bits.length) << shift;
    value <<= shift;
    for (size_t i = bits.EndByte(); i-- > bits.FirstByte(); value >>= 8, mask >>= 8)
        bytes[i] = static_cast<uint8_t>((bytes[i] & ~mask) | (value & mask));
}

} // namespace NPacketLib
