#include "packetbuilder/gui/drop/TraceText.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kFramePrefix = "0;";
constexpr char kSeparator = ';';
constexpr size_t kDigitsPerField = 8;
constexpr size_t kDigitsPerByte = 2;
constexpr uint32_t kMaxLength = 65535;
constexpr int kHexadecimal = 16;

/// Takes a field and its separator off the front of the text, and answers the number that the field starts with.
std::optional<uint32_t> TakeNumber(std::string_view& text)
{
    const size_t separator = text.find(kSeparator);
    if (separator == std::string_view::npos)
        return std::nullopt;
    std::string_view field = text.substr(0, separator);
    text.remove_prefix(separator + 1);

    field = field.substr(std::min(field.find_first_not_of(' '), field.size()), kDigitsPerField);
    if (field.starts_with("0x") || field.starts_with("0X"))
        field.remove_prefix(2);
    uint32_t number = 0;
    if (std::from_chars(field.data(), field.data() + field.size(), number, kHexadecimal).ec != std::errc())
        return std::nullopt;
    return number;
}

std::optional<std::vector<uint8_t>> ReadBytes(std::string_view digits, size_t count)
{
    if (digits.size() < count * kDigitsPerByte)
        return std::nullopt;
    std::vector<uint8_t> bytes(count);
    const char* pair = digits.data();
    for (uint8_t& byte : bytes) {
        const char* const next = pair + kDigitsPerByte;
        if (std::from_chars(pair, next, byte, kHexadecimal).ptr != next)
            return std::nullopt;
        pair = next;
    }
    return bytes;
}

} // namespace

bool IsTraceFrame(std::string_view text)
{
    return text.starts_with(kFramePrefix);
}

std::optional<std::vector<uint8_t>> ReadTraceFrame(std::string_view text, uint32_t busCode)
{
    if (!IsTraceFrame(text))
        return std::nullopt;
    text.remove_prefix(kFramePrefix.size());
    if (TakeNumber(text) != busCode || text.empty())
        return std::nullopt;

    text.remove_prefix(1); // The character before the length means nothing.
    const uint32_t length = TakeNumber(text).value_or(0);
    if (length == 0 || length > kMaxLength)
        return std::nullopt;
    return ReadBytes(text, length);
}
