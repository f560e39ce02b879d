#include "objectmodel/OMString.h"

void KOMString::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    mText = KStringBuffer::FromArguments(KStringBuffer::kAppendFormatLimit, format, arguments).c_str();
    va_end(arguments);
}

void KOMString::AppendFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    mText.Append(KStringBuffer::FromArguments(KStringBuffer::kAppendFormatLimit, format, arguments));
    va_end(arguments);
}

void KOMString::WriteTo(KOMWriter& writer) const
{
    writer.WriteInt("size", mText.GetLength());
    writer.WriteData("data", {reinterpret_cast<const uint8_t*>(c_str()), mText.GetLength()});
}

Ordering KOMString::Compare(const KOMObjectBase* other) const
{
    const auto* value = dynamic_cast<const KOMValue*>(other);
    return value ? OrderOf(mText.View(), value->ToText().View()) : Ordering::Incomparable;
}

bool KOMString::SetInt(int32_t value)
{
    mText.SetInt(value);
    return true;
}

bool KOMString::SetFloat(float value)
{
    mText.SetDouble(value);
    return true;
}

bool KOMString::FromText(const char* text)
{
    mText = text;
    return true;
}
