#include "objectmodel/StringBuffer.h"

#include "objectmodel/NumberParsing.h"
#include "objectmodel/TextUtilities.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view kPathSeparators = "\\/";

bool IsPathSeparator(char character)
{
    return kPathSeparators.find(character) != std::string_view::npos;
}

int ToIndex(size_t position)
{
    return position == std::string_view::npos ? KStringBuffer::kNotFound : static_cast<int>(position);
}

/// At most that many characters of a text that may be null.
std::string_view Prefix(const char* text, size_t count)
{
    if (!text)
        return {};
    return {text, count == KStringBuffer::kAll ? std::strlen(text) : strnlen(text, count)};
}

} // namespace

KStringBuffer::KStringBuffer(const char* text, size_t count)
{
    if (text)
        mText.emplace(Prefix(text, count));
}

KStringBuffer& KStringBuffer::operator=(KStringBuffer other) noexcept
{
    if (other.IsEmpty())
        Empty();
    else
        mText = std::move(other.mText);
    return *this;
}

KStringBuffer& KStringBuffer::operator=(const char* text)
{
    mText = KStringBuffer(text).mText;
    return *this;
}

KStringBuffer& KStringBuffer::SetText(const char* text)
{
    return text && *text ? *this = text : *this;
}

KStringBuffer& KStringBuffer::Append(const char* text, size_t count)
{
    return Insert(text, count, GetLength());
}

KStringBuffer& KStringBuffer::Append(const KStringBuffer& other)
{
    if (!other.IsEmpty())
        Storage() += other.View();
    return *this;
}

KStringBuffer& KStringBuffer::Append(char character)
{
    Storage() += character;
    return *this;
}

KStringBuffer& KStringBuffer::Insert(const char* text, size_t count, size_t position)
{
    const std::string_view addition = Prefix(text, count);
    if (!addition.empty() && position <= GetLength())
        Storage().insert(position, addition);
    return *this;
}

KStringBuffer& KStringBuffer::Delete(size_t first, size_t end)
{
    if (first < end && end <= GetLength())
        mText->erase(first, end - first);
    return *this;
}

KStringBuffer& KStringBuffer::SetLength(size_t length)
{
    Storage().resize(length, ' ');
    return *this;
}

KStringBuffer& KStringBuffer::Trim()
{
    std::string_view text = View();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return *this = KStringBuffer(text);
}

KStringBuffer& KStringBuffer::MakeUpper()
{
    if (mText)
        std::ranges::transform(*mText, mText->begin(), [](unsigned char c) { return std::toupper(c); });
    return *this;
}

size_t KStringBuffer::RemoveBlanks()
{
    return mText ? std::erase(*mText, ' ') : 0;
}

bool KStringBuffer::BlankOut(char character)
{
    if (Find(character) == kNotFound)
        return false;
    std::ranges::replace(*mText, character, ' ');
    return true;
}

bool KStringBuffer::RemoveNoCase(std::string_view search)
{
    const int position = FindNoCase(search);
    if (position == kNotFound)
        return false;
    mText->erase(position, search.size());
    return true;
}

bool KStringBuffer::ReplaceNoCase(std::string_view search, std::string_view replacement)
{
    if (search == replacement)
        return true;
    if (FindNoCase(search) == kNotFound)
        return false;

    // A replacement is searched again only when it shortens the text, because only then is an end certain.
    const bool searchAgain = replacement.size() < search.size();
    std::string pending(mText->rbegin(), mText->rend());
    std::string result;
    size_t settled = 0;
    while (!pending.empty()) {
        result += pending.back();
        pending.pop_back();
        if (result.size() - settled < search.size())
            continue;
        const size_t start = result.size() - search.size();
        if (!EqualsNoCase(std::string_view(result).substr(start), search))
            continue;
        result.resize(start);
        if (searchAgain)
            pending.append(replacement.rbegin(), replacement.rend());
        else
            settled = result.append(replacement).size();
    }
    mText = std::move(result);
    return true;
}

int KStringBuffer::Find(char character, size_t start) const
{
    return ToIndex(View().find(character, start));
}

int KStringBuffer::ReverseFind(char character, size_t start) const
{
    return ToIndex(View().rfind(character, start));
}

int KStringBuffer::FindNoCase(std::string_view search) const
{
    if (search.empty())
        return kNotFound;
    for (size_t position = 0; position + search.size() <= GetLength(); ++position) {
        if (EqualsNoCase(View().substr(position, search.size()), search))
            return ToIndex(position);
    }
    return kNotFound;
}

KStringBuffer KStringBuffer::Left(size_t count) const
{
    return {GetText(), count};
}

KStringBuffer KStringBuffer::Mid(size_t start, size_t count) const
{
    return start < GetLength() ? KStringBuffer(View().substr(start, count)) : KStringBuffer();
}

KStringBuffer KStringBuffer::FromArguments(size_t limit, const char* format, va_list arguments)
{
    std::array<char, kFormatLimit + 1> text;
    if (!format || std::vsnprintf(text.data(), text.size(), format, arguments) < 0)
        return "";
    return {text.data(), limit};
}

KStringBuffer& KStringBuffer::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    mText = FromArguments(kFormatLimit, format, arguments).mText;
    va_end(arguments);
    return *this;
}

KStringBuffer& KStringBuffer::AppendFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Append(FromArguments(kAppendFormatLimit, format, arguments));
    va_end(arguments);
    return *this;
}

KStringBuffer FormatText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    KStringBuffer text = KStringBuffer::FromArguments(KStringBuffer::kFormatLimit, format, arguments);
    va_end(arguments);
    return text;
}

int32_t KStringBuffer::ToInt() const
{
    return ParseInt(GetText());
}

uint64_t KStringBuffer::ToUInt64() const
{
    return ParseUInt64(GetText());
}

double KStringBuffer::ToDouble(double whenNoStorage) const
{
    return AtofOrDefault(GetText(), whenNoStorage);
}

KStringBuffer& KStringBuffer::SetHexBytes(std::span<const uint8_t> bytes)
{
    std::string text;
    text.reserve(2 * bytes.size());
    for (const uint8_t byte : bytes)
        text += {HexDigit(byte >> 4), HexDigit(byte)};
    mText = std::move(text);
    return *this;
}

size_t KStringBuffer::GetHexBytes(std::span<uint8_t> bytes) const
{
    size_t count = 0;
    for (; 2 * count < GetLength(); ++count) {
        const uint8_t high = HexDigitValue(GetAt(2 * count));
        const uint8_t low = HexDigitValue(GetAt(2 * count + 1));
        if (count == bytes.size() || high == kNoHexDigit || low == kNoHexDigit)
            return 0;
        bytes[count] = high << 4 | low;
    }
    return count;
}

KStringBuffer& KStringBuffer::RemoveLastPathElement()
{
    if (GetLength() < 2)
        return *this;
    const size_t separator = View().find_last_of(kPathSeparators, GetLength() - 2);
    if (separator == std::string_view::npos)
        Empty();
    else
        mText->resize(separator);
    return *this;
}

KStringBuffer& KStringBuffer::AppendPath(const char* element)
{
    if (!IsPathSeparator(GetAt(GetLength() - 1)))
        AppendBackslash();
    return Append(element);
}

KStringBuffer& KStringBuffer::AppendPathFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const KStringBuffer element = FromArguments(kAppendFormatLimit, format, arguments);
    va_end(arguments);
    return IsPathSeparator(element.GetAt(0)) ? Append(element) : AppendPath(element.c_str());
}
