#pragma once

#include <cstdint>
#include <span>

/// The number that up to eight bytes stand for, the first being the least significant.
constexpr uint64_t LoadLittleEndian(std::span<const uint8_t> bytes)
{
    uint64_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

constexpr void StoreLittleEndian(uint64_t value, std::span<uint8_t> bytes)
{
    for (uint8_t& byte : bytes) {
        byte = static_cast<uint8_t>(value);
        value >>= 8;
    }
}
