#include "objectmodel/OMBool.h"

#include "objectmodel/TextUtilities.h"

bool KOMBool::SetValue(bool value)
{
    mValue = value;
    return true;
}

Ordering KOMBool::Compare(const KOMObjectBase* other) const
{
    const auto* value = dynamic_cast<const KOMValue*>(other);
    return value ? OrderOf(GetInt(), value->GetInt()) : Ordering::Incomparable;
}

bool KOMBool::FromText(const char* text)
{
    constexpr std::string_view kFalse = "false";
    const std::string_view word = text ? text : kFalse;
    if (word.starts_with('1') || EqualsNoCase(word, "true") || EqualsNoCase(word, "yes"))
        return SetValue(true);
    if (word.starts_with('0') || EqualsNoCase(word.substr(0, kFalse.size()), kFalse) || EqualsNoCase(word, "no"))
        return SetValue(false);
    return false;
}
