#include "host/core/config/Configuration.h"

#include <algorithm>

namespace NHost {
namespace {

auto Find(auto& values, std::string_view name)
{
    return std::find_if(values.begin(), values.end(), [name](const auto& value) { return value.first == name; });
}

} // namespace

const std::string* KRecord::FindValue(std::string_view name) const
{
    const auto value = Find(values, name);
    return value == values.end() ? nullptr : &value->second;
}

void KRecord::SetValue(std::string name, std::string text)
{
    if (const auto value = Find(values, name); value != values.end())
        value->second = std::move(text);
    else
        values.emplace_back(std::move(name), std::move(text));
}

} // namespace NHost
