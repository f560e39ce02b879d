#include "objectmodel/NumberParsing.h"

#include "objectmodel/TextUtilities.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr unsigned kNoRadix = 0;

unsigned RadixOfPrefix(char letter)
{
    switch (letter) {
    case 'b': return 2;
    case 'o': return 8;
    case 'd': return 10;
    case 'x': return 16;
    default: return kNoRadix;
    }
}

unsigned RadixOfSuffix(unsigned char letter)
{
    switch (std::tolower(letter)) {
    case 'b': return 2;
    case 'o': return 8;
    case 'd': return 10;
    case 'h': return 16;
    default: return kNoRadix;
    }
}

size_t SkipWhiteSpace(std::string_view text)
{
    return std::ranges::find_if_not(text, [](unsigned char c) { return std::isspace(c); }) - text.begin();
}

/// Where the run of letters and digits ends.
size_t EndOfWord(std::string_view text, size_t start)
{
    return std::find_if_not(text.begin() + start, text.end(), [](unsigned char c) { return std::isalnum(c); }) -
           text.begin();
}

/// A prefix counts only at the very beginning of the text, which is why this takes all of it.
uint64_t ReadDigits(std::string_view text, size_t start, size_t end, unsigned radix)
{
    uint64_t value = 0;
    for (size_t i = start; i < end; ++i) {
        const uint8_t digit = HexDigitValue(text[i]);
        if (digit < radix)
            value = value * radix + digit;
        else if (i == 1 && text[0] == '0' && RadixOfPrefix(text[i]) != kNoRadix)
            radix = RadixOfPrefix(text[i]);
        else
            return 0;
    }
    return value;
}

} // namespace

int32_t ParseInt(const char* text)
{
    if (!text)
        return 0;
    const size_t start = SkipWhiteSpace(text);
    if (text[start] != '-')
        return static_cast<int32_t>(ParseUInt64(text));
    return static_cast<int32_t>(0 - ReadDigits(text, start + 1, EndOfWord(text, start + 1), 10));
}

uint64_t ParseUInt64(const char* text)
{
    if (!text)
        return 0;
    const size_t start = SkipWhiteSpace(text);
    const size_t end = EndOfWord(text, start);
    if (start == end)
        return 0;
    // After "0x", a last 'b' or 'd' is a digit.
    const bool hexPrefix = text[1] == 'x' || text[1] == 'X';
    const unsigned radix = hexPrefix ? kNoRadix : RadixOfSuffix(text[end - 1]);
    return radix == kNoRadix ? ReadDigits(text, start, end, 10) : ReadDigits(text, start, end - 1, radix);
}

double AtofOrDefault(const char* text, double whenNull)
{
    return text ? std::atof(text) : whenNull;
}
