#include "objectmodel/TextUtilities.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr size_t kPrefixLength = 2;
constexpr int kMaxBinaryDigits = 64;

} // namespace

bool EqualsNoCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

bool HasRadixPrefix(std::string_view text)
{
    const std::string_view start = TrimWhiteSpace(text).substr(0, kPrefixLength);
    return EqualsNoCase(start, "0x") || EqualsNoCase(start, "0b");
}

std::string_view SplitRadixPrefix(std::string_view& text)
{
    if (!HasRadixPrefix(text))
        return {};
    const std::string_view trimmed = TrimWhiteSpace(text);
    text = trimmed.substr(kPrefixLength);
    return trimmed.substr(0, kPrefixLength);
}

std::optional<uint64_t> BinaryTextToNumber(std::string_view text)
{
    text = TrimWhiteSpace(text);
    if (EqualsNoCase(SplitRadixPrefix(text), "0x") || text.empty())
        return std::nullopt;
    uint64_t number = 0;
    for (const char digit : text) {
        if (digit != '0' && digit != '1')
            return std::nullopt;
        number = number << 1 | (digit == '1');
    }
    return number;
}

std::string NumberToBinaryText(uint64_t number)
{
    std::string digits;
    do {
        digits += number & 1 ? '1' : '0';
        number >>= 1;
    } while (number != 0);
    std::ranges::reverse(digits);
    return digits;
}

std::string FitBinaryText(std::string_view digits, int width)
{
    if (width < 1 || width > kMaxBinaryDigits)
        return {};
    const std::string padded = std::string(width, '0').append(digits);
    return padded.substr(padded.size() - width);
}
