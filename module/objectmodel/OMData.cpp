#include "objectmodel/OMData.h"

#include "objectmodel/NumberParsing.h"
#include "objectmodel/TextUtilities.h"
#include "objectmodel/Words.h"

#include <algorithm>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
/// In code page 1252. The letter x is missing because of the prefix "0x".
constexpr std::string_view kIgnored = "ghijklmnopqrstuvwyzGHIJKLMNOPQRSTUVWYZ"
                                      "<>|,.-;:_#'+*~@!\"$%&/()=?\\`^"
                                      "\x80\xB5\xA7\xDF\xB4\xB0";
constexpr unsigned kLargestByte = 255;

/// Numbers that don't fit, negative ones among them, give the largest byte.
std::optional<uint8_t> ReadDecimalByte(std::string_view word)
{
    const bool negative = word.starts_with('-');
    word.remove_prefix(negative);
    if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    unsigned value = 0;
    for (const char digit : word)
        value = std::min(value * 10 + (digit - '0'), kLargestByte);
    return negative && value != 0 ? kLargestByte : value;
}

/// Only the last two characters count.
uint8_t ReadHexByte(const std::string& word)
{
    return ParseInt((word.substr(word.size() - std::min<size_t>(word.size(), 2)) + 'h').c_str());
}

} // namespace

bool KOMData::CopyFrom(const KOMData& other)
{
    if (&other == this)
        return false;
    *this = other;
    return true;
}

void KOMData::SetByte(size_t index, uint8_t byte)
{
    if (index < mBytes.size())
        mBytes[index] = byte;
}

size_t KOMData::CopyBytes(size_t offset, std::span<uint8_t> target) const
{
    const std::span<const uint8_t> source = GetBytesAt(offset);
    const size_t count = std::min(source.size(), target.size());
    std::copy_n(source.begin(), count, target.begin());
    return count;
}

bool KOMData::InsertBytes(size_t position, std::span<const uint8_t> bytes)
{
    if (bytes.empty() || position > mBytes.size())
        return false;
    const std::vector copy(bytes.begin(), bytes.end());
    mBytes.insert(mBytes.begin() + position, copy.begin(), copy.end());
    return true;
}

bool KOMData::InsertBytes(size_t position, size_t count)
{
    return InsertBytes(position, std::vector<uint8_t>(count));
}

bool KOMData::RemoveBytes(size_t position, size_t count)
{
    if (count == 0 || position > mBytes.size())
        return false;
    const auto first = mBytes.begin() + position;
    mBytes.erase(first, first + std::min(count, mBytes.size() - position));
    return true;
}

Ordering KOMData::Compare(const KOMObjectBase* other) const
{
    const auto* data = dynamic_cast<const KOMData*>(other);
    return data ? OrderOf(mBytes, data->mBytes) : Ordering::Incomparable;
}

KStringBuffer KOMData::ToText() const
{
    KStringBuffer text;
    for (const uint8_t byte : mBytes) {
        if (mFlags & kSeparated && !text.IsEmpty())
            text.Append(mSeparator);
        if (mFlags & kDecimal) {
            text.AppendFormat("%3d", byte);
            continue;
        }
        if (byte >> 4 != 0 || !(mFlags & kNoLeadingZeros))
            text.Append(HexDigit(byte >> 4, mFlags & kUpperCase));
        text.Append(HexDigit(byte, mFlags & kUpperCase));
    }
    return text;
}

bool KOMData::FromText(const char* text)
{
    const KStringBuffer input(text);
    if (mFlags & kSeparated) {
        ReadSeparated(input.c_str());
        return true;
    }
    return mBytes.empty() ? input.IsEmpty() : input.GetHexBytes(mBytes) == mBytes.size();
}

void KOMData::ReadSeparated(std::string text)
{
    if (mFlags & kLenientInput)
        std::ranges::replace_if(
            text, [](char c) { return kIgnored.find(c) != std::string_view::npos; }, ' ');
    const std::vector<std::string> words = SplitIntoWords(text, kWhiteSpace);
    std::ranges::fill(mBytes, 0);
    for (size_t i = 0; i < std::min(words.size(), mBytes.size()); ++i) {
        const std::optional<uint8_t> decimal = mFlags & kDecimal ? ReadDecimalByte(words[i]) : std::nullopt;
        mBytes[i] = decimal ? *decimal : ReadHexByte(words[i]);
    }
}
