#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr uint8_t kNoHexDigit = 255;

/// 0 to 15, or kNoHexDigit.
constexpr uint8_t HexDigitValue(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return kNoHexDigit;
}

/// The digit for the low four bits.
constexpr char HexDigit(unsigned value, bool upperCase = false)
{
    return (upperCase ? "0123456789ABCDEF" : "0123456789abcdef")[value & 0xF];
}

bool EqualsNoCase(std::string_view left, std::string_view right);

/// The text without the blanks, tabs and line ends at both ends.
std::string_view TrimWhiteSpace(std::string_view text);

/// Whether the trimmed text begins with "0x" or "0b", in either case.
bool HasRadixPrefix(std::string_view text);
/// Trims a text that has such a prefix and takes the prefix off it. Answers the prefix, or the empty text.
std::string_view SplitRadixPrefix(std::string_view& text);

/// Reads binary digits after an optional "0b".
std::optional<uint64_t> BinaryTextToNumber(std::string_view text);
/// Without leading zeros.
std::string NumberToBinaryText(uint64_t number);
/// Pads the digits with zeros on the left, or keeps the last ones. Empty for a width outside 1 to 64.
std::string FitBinaryText(std::string_view digits, int width);
