#include "objectmodel/OMHexDecFormatter.h"

#include "objectmodel/OMObjectArray.h"
#include "objectmodel/OMString.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr unsigned kDigitsOf32Bits = 8;

std::string HexText(uint64_t number)
{
    char digits[16];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr};
}

} // namespace

std::optional<KStringBuffer> KOMHexDecFormatter::Format(const KOMValue* value) const
{
    if (!value)
        return std::nullopt;
    if (const KOMObjectArray* elements = value->GetElements())
        return FormatElements(*elements);
    if (dynamic_cast<const KOMString*>(value))
        return value->ToText();
    if (mOptions & kPrefix && mOptions & kSuffix)
        return std::nullopt;
    return FormatNumber(*value);
}

KStringBuffer KOMHexDecFormatter::FormatElements(const KOMObjectArray& elements) const
{
    KStringBuffer text;
    for (const KOMObject* element : elements)
        text.Append(Format(dynamic_cast<const KOMValue*>(element)).value_or("")).Append(' ');
    return text;
}

KStringBuffer KOMHexDecFormatter::FormatNumber(const KOMValue& value) const
{
    const bool wide = mWidth > kDigitsOf32Bits;
    const int64_t number = wide ? value.GetInt64() : value.GetInt();
    std::string digits = mHexadecimal ? HexText(wide ? number : static_cast<uint32_t>(number)) : std::to_string(number);
    if (mOptions & kZeroPadding && digits.size() < mWidth)
        digits.insert(digits.starts_with('-') ? 1 : 0, mWidth - digits.size(), '0');

    KStringBuffer text = std::move(digits);
    text.MakeUpper();
    if (mHexadecimal && mOptions & kPrefix)
        text.Insert("0x", KStringBuffer::kAll, 0);
    else if (mHexadecimal && mOptions & kSuffix)
        text.Append('h');
    return text;
}
