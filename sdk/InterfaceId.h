#pragma once

#include "sdk/Win32.h"

#include <cstdint>
#include <string_view>

/// The identifier that a text of the form "3A40474B-C27A-425A-80F9-15E831C9ABD2" stands for.
constexpr GUID MakeGuid(std::string_view text)
{
    const auto hex = [text](size_t position, size_t digits) {
        uint32_t value = 0;
        for (const char digit : text.substr(position, digits))
            value = value * 16 + (digit <= '9' ? digit - '0' : digit - 'A' + 10);
        return value;
    };
    const auto word = [&](size_t position) { return static_cast<uint16_t>(hex(position, 4)); };
    const auto byte = [&](size_t position) { return static_cast<uint8_t>(hex(position, 2)); };
    return {
        hex(0, 8), word(9), word(14), {byte(19), byte(21), byte(24), byte(26), byte(28), byte(30), byte(32), byte(34)}};
}

/// The identifier of an interface. Ours carry it as the member kId; one that extends another of ours also names that
/// one as Base, so that objects answer for both.
template <class Interface>
const IID& InterfaceId()
{
    if constexpr (requires { Interface::kId; })
        return Interface::kId;
    else
        return __uuidof(Interface);
}
