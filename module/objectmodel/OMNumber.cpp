#include "objectmodel/OMNumber.h"

#include "objectmodel/NumberParsing.h"
#include "objectmodel/Truncation.h"

#include <cstdlib>

namespace {

/// The bits of an unsigned 64-bit number; a negative one wraps, as it does when it is set as an integer.
int64_t TruncateTo64Bits(float value)
{
    return value < 0 ? Truncate<int64_t>(value) : static_cast<int64_t>(Truncate<uint64_t>(value));
}

} // namespace

void KOMNumber::ConvertKind(Kind kind)
{
    if (mKind == Kind::None)
        return;
    switch (kind) {
    case Kind::None: return;
    case Kind::Int32: mInteger = GetInt(); break;
    case Kind::Float: mFloat = GetFloat(); break;
    case Kind::UInt64: mInteger = GetInt64(); break;
    }
    mKind = kind;
}

Ordering KOMNumber::Compare(const KOMObjectBase* other) const
{
    const auto* value = dynamic_cast<const KOMValue*>(other);
    return value ? OrderOf(GetFloat(), value->GetFloat()) : Ordering::Incomparable;
}

int32_t KOMNumber::GetInt() const
{
    return mKind == Kind::Float ? Truncate<int32_t>(mFloat) : static_cast<int32_t>(mInteger);
}

bool KOMNumber::SetInt(int32_t value)
{
    return mKind == Kind::Float ? SetFloat(static_cast<float>(value)) : SetInt64(value);
}

int64_t KOMNumber::GetInt64() const
{
    return mKind == Kind::Float ? TruncateTo64Bits(mFloat) : mInteger;
}

bool KOMNumber::SetInt64(int64_t value)
{
    switch (mKind) {
    case Kind::None: mKind = Kind::Int32; [[fallthrough]];
    case Kind::Int32: mInteger = static_cast<int32_t>(value); break;
    case Kind::Float: mFloat = static_cast<float>(static_cast<uint64_t>(value)); break;
    case Kind::UInt64: mInteger = value; break;
    }
    return true;
}

float KOMNumber::GetFloat() const
{
    if (mKind == Kind::Float)
        return mFloat;
    return mKind == Kind::UInt64 ? static_cast<float>(static_cast<uint64_t>(mInteger)) : static_cast<float>(mInteger);
}

bool KOMNumber::SetFloat(float value)
{
    switch (mKind) {
    case Kind::None: mKind = Kind::Float; [[fallthrough]];
    case Kind::Float: mFloat = value; break;
    case Kind::Int32: mInteger = Truncate<int32_t>(value); break;
    case Kind::UInt64: mInteger = TruncateTo64Bits(value); break;
    }
    return true;
}

KStringBuffer KOMNumber::ToText() const
{
    switch (mKind) {
    case Kind::Int32: return std::to_string(mInteger);
    case Kind::Float: return FormatText("%f", mFloat);
    case Kind::UInt64: return std::to_string(static_cast<uint64_t>(mInteger));
    default: return {};
    }
}

bool KOMNumber::FromText(const char* text)
{
    switch (mKind) {
    case Kind::Int32: return SetInt(ParseInt(text));
    case Kind::Float: return SetFloat(static_cast<float>(AtofOrDefault(text, 0)));
    case Kind::UInt64: return SetInt64(static_cast<int64_t>(ParseUInt64(text)));
    default: return SetInt64(text ? std::strtoll(text, nullptr, 10) : 0);
    }
}
