#include "ui/hexedit/HexText.h"

#include "objectmodel/TextUtilities.h"

#include <algorithm>

namespace {

bool IsSeparator(char character)
{
    return character == ' ' || character == '\r' || character == '\n';
}

bool IsDecimalDigit(char character)
{
    return character >= '0' && character <= '9';
}

char Printable(uint8_t byte)
{
    return byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
}

/// A token only counts once a separator has ended it.
size_t LongestToken(std::string_view text)
{
    size_t longest = 0;
    size_t length = 0;
    for (const char character : text) {
        if (IsSeparator(character)) {
            longest = std::max(longest, length);
            length = 0;
        } else {
            ++length;
        }
    }
    return longest;
}

bool ReadsAsHex(std::string_view text, PasteMode mode)
{
    const auto isHexLetter = [](char character) {
        return HexDigitValue(character) != kNoHexDigit && !IsDecimalDigit(character);
    };
    return std::ranges::any_of(text, isHexLetter) || (mode == PasteMode::Hex && LongestToken(text) <= 2);
}

KHexInput ParseHexDigits(std::string_view text)
{
    KHexInput input{.areDigits = true};
    for (const char character : text) {
        if (const uint8_t value = HexDigitValue(character); value != kNoHexDigit)
            input.values.push_back(value);
        else if (!IsSeparator(character))
            return {};
    }
    if (input.values.size() % 2 != 0)
        return {};
    return input;
}

KHexInput ParseDecimalNumbers(std::string_view text)
{
    KHexInput input;
    bool inNumber = false;
    for (const char character : text) {
        if (IsDecimalDigit(character)) {
            if (!inNumber)
                input.values.push_back(0);
            input.values.back() = static_cast<uint8_t>(input.values.back() * 10 + (character - '0'));
        } else if (!IsSeparator(character)) {
            return {};
        }
        inNumber = IsDecimalDigit(character);
    }
    return input;
}

} // namespace

std::string FormatBytes(std::span<const uint8_t> bytes, HexColumn column)
{
    std::string text;
    for (const uint8_t byte : bytes) {
        if (column == HexColumn::Text)
            text += Printable(byte);
        else
            text += {HexDigit(byte >> 4, true), HexDigit(byte, true), ' '};
    }
    return text;
}

std::string FormatLines(std::span<const uint8_t> bytes, HexColumn column, size_t bytesPerLine)
{
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += bytesPerLine) {
        if (start > 0)
            text += "\r\n";
        text += FormatBytes(bytes.subspan(start, std::min(bytesPerLine, bytes.size() - start)), column);
    }
    return text;
}

KHexInput ParseNumbers(std::string_view text, PasteMode mode)
{
    return ReadsAsHex(text, mode) ? ParseHexDigits(text) : ParseDecimalNumbers(text);
}
