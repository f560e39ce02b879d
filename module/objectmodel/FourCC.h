#pragma once

#include <cstdint>

/// A four-character code, with the first character in the most significant byte. Shorter codes fill the low bytes.
template <unsigned Size>
constexpr uint32_t FourCC(const char (&text)[Size])
{
    static_assert(Size <= 5, "a code has at most four characters");
    uint32_t code = 0;
    for (unsigned i = 0; i + 1 < Size; ++i)
        code = code << 8 | static_cast<uint8_t>(text[i]);
    return code;
}
