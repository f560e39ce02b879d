// Boost.Asio's address type is left out on purpose. Including it starts Winsock while the module is being loaded, where
// that isn't allowed, and its texts come from Winsock, which knows none of these formats and accepts ports and scopes.

#include "objectmodel/IPv6Address.h"

#include "objectmodel/Words.h"

#include <boost/algorithm/string/join.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/regex.hpp>

#include <algorithm>
#include <cctype>

namespace NCommon::NIP {
namespace {

using Bytes = KIPv6Address::Bytes;

constexpr size_t kGroups = 8;
constexpr size_t kGroupsBeforeDottedTail = 6;
constexpr size_t kLongestText = std::string_view("ffff:ffff:ffff:ffff:ffff:ffff::255.255.255.255").size();

bool AppendHexGroup(const std::string& group, std::vector<uint8_t>& bytes)
{
    static const boost::regex kPattern("[[:xdigit:]]{1,4}");
    if (!boost::regex_match(group, kPattern))
        return false;
    const unsigned long value = std::stoul(group, nullptr, 16);
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
    return true;
}

bool AppendDottedTail(const std::string& tail, std::vector<uint8_t>& bytes)
{
    static const boost::regex kPattern(R"([[:digit:]]{1,3}(\.[[:digit:]]{1,3}){3})");
    if (!boost::regex_match(tail, kPattern))
        return false;
    for (const std::string& part : SplitAt(tail, ".")) {
        const auto value = boost::lexical_cast<unsigned>(part);
        if (value > UINT8_MAX)
            return false;
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return true;
}

/// The pieces between the colons, with a single empty one for each "::". None for a text that can't be an address.
std::vector<std::string> SplitIntoGroups(std::string text)
{
    std::erase_if(text, [](unsigned char character) { return std::isspace(character); });
    const bool ascii = std::ranges::all_of(text, [](unsigned char character) { return character <= INT8_MAX; });
    if (text.empty() || text.size() > kLongestText || !ascii)
        return {};
    std::vector<std::string> groups = SplitAt(text, ":");
    if (text.starts_with("::"))
        groups.erase(groups.begin());
    if (text.ends_with("::"))
        groups.pop_back();
    return groups;
}

std::optional<Bytes> Parse(const char* text)
{
    const std::vector<std::string> groups = SplitIntoGroups(text ? text : "");
    std::vector<uint8_t> given;
    std::optional<size_t> gap;
    for (const std::string& group : groups) {
        if (group.empty() && !gap)
            gap = given.size();
        else if (!AppendHexGroup(group, given) && !(&group == &groups.back() && AppendDottedTail(group, given)))
            return std::nullopt;
    }

    Bytes bytes{};
    if (given.size() > bytes.size() || (given.size() < bytes.size() && !gap))
        return std::nullopt;
    const auto tail = given.begin() + gap.value_or(0);
    std::copy(given.begin(), tail, bytes.begin());
    std::copy_backward(tail, given.end(), bytes.end());
    return bytes;
}

struct Run {
    size_t start = 0;
    size_t length = 0;
};

/// The first of the longest runs of zero groups.
Run LongestZeroRun(std::span<const uint8_t> bytes)
{
    Run longest;
    size_t length = 0;
    for (size_t group = 0; 2 * group < bytes.size(); ++group) {
        length = bytes[2 * group] == 0 && bytes[2 * group + 1] == 0 ? length + 1 : 0;
        if (length > longest.length)
            longest = {group + 1 - length, length};
    }
    return longest;
}

KStringBuffer FormatAddress(const Bytes& bytes, uint32_t format)
{
    const size_t hexGroups = format & KIPv6Address::kDottedTail ? kGroupsBeforeDottedTail : kGroups;
    const int digits = format & KIPv6Address::kNoLeadingZeros ? 1 : 4;
    std::vector<std::string> groups;
    for (size_t group = 0; group < hexGroups; ++group)
        groups.emplace_back(FormatText("%0*x", digits, bytes[2 * group] << 8 | bytes[2 * group + 1]));
    if (format & KIPv6Address::kDottedTail)
        groups.emplace_back(FormatText("%d.%d.%d.%d", bytes[12], bytes[13], bytes[14], bytes[15]));

    const auto join = [](auto first, auto end) { return boost::join(std::vector(first, end), ":"); };
    const Run run = format & KIPv6Address::kCompressZeros ? LongestZeroRun({bytes.data(), 2 * hexGroups}) : Run();
    const auto gap = groups.begin() + run.start;
    KStringBuffer text = join(groups.begin(), gap) + (run.length ? "::" : "") + join(gap + run.length, groups.end());
    return format & KIPv6Address::kUpperCase ? text.MakeUpper() : text;
}

} // namespace

KIPv6Address::KIPv6Address(const char* text, uint32_t format)
    : mFormat(format & kAsEntered && format != kAsEntered ? uint32_t{kDefaultFormat} : format)
{
    if (!SetText(text))
        SetBytes({});
}

bool KIPv6Address::IsValidText(const char* text)
{
    return Parse(text).has_value();
}

bool KIPv6Address::SetText(const char* text)
{
    const std::optional<Bytes> bytes = Parse(text);
    if (!bytes)
        return false;
    mBytes = *bytes;
    mText = mFormat == kAsEntered ? KStringBuffer(text) : FormatAddress(mBytes, mFormat);
    return true;
}

void KIPv6Address::SetBytes(const Bytes& bytes)
{
    mBytes = bytes;
    mText = FormatAddress(mBytes, mFormat);
}

} // namespace NCommon::NIP
