#include "ethernetig/model/EIGPropertyCollection.h"

#include "ethernetig/model/EIGValidators.h"
#include "objectmodel/OMIPAddressField.h"
#include "objectmodel/OMNumber.h"

namespace NEthernetIG {

KEIGProperty& KEIGPropertyCollection::Add(KRef<KEIGProperty> property)
{
    std::erase_if(mProperties, [&](const auto& present) { return present->GetId() == property->GetId(); });
    return *mProperties.emplace_back(std::move(property));
}

KEIGProperty& KEIGPropertyCollection::AddWithText(PropertyId id, KRef<KOMValue> value, const char* text)
{
    value->FromText(text);
    return Add(MakeRef<KEIGProperty>(id, std::move(value)));
}

KEIGProperty& KEIGPropertyCollection::AddMacProperty(PropertyId id, const char* text)
{
    return AddWithText(id, MakeRef<KOMMacId>(), text);
}

KEIGProperty& KEIGPropertyCollection::AddIPv4Property(PropertyId id, const char* text)
{
    return AddWithText(id, MakeRef<KOMIPAddressField>(), text);
}

KEIGProperty& KEIGPropertyCollection::AddNumberProperty(PropertyId id, const char* text)
{
    KEIGProperty& property = AddWithText(id, MakeRef<KOMNumber>(KOMNumber::Kind::Int32), text);
    AttachNumberChecks(property);
    return property;
}

KEIGProperty* KEIGPropertyCollection::Find(PropertyId id) const
{
    for (const auto& property : mProperties) {
        if (property->GetId() == id)
            return property.Get();
    }
    return nullptr;
}

const KOMValue* KEIGPropertyCollection::GetValue(PropertyId id) const
{
    const KEIGProperty* property = Find(id);
    return property ? &property->GetValue() : nullptr;
}

int32_t KEIGPropertyCollection::GetInt(PropertyId id) const
{
    const KOMValue* value = GetValue(id);
    return value ? value->GetInt() : 0;
}

KStringBuffer KEIGPropertyCollection::GetText(PropertyId id) const
{
    const KOMValue* value = GetValue(id);
    return value ? value->ToText() : KStringBuffer();
}

KOMMacId::Bytes KEIGPropertyCollection::GetMac(PropertyId id) const
{
    const auto* mac = dynamic_cast<const KOMMacId*>(GetValue(id));
    return mac ? mac->GetBytes() : KOMMacId::Bytes();
}

KEIGProperty* KEIGPropertyCollection::SetText(PropertyId id, const char* text)
{
    KEIGProperty* property = Find(id);
    if (property)
        property->FromText(text);
    return property;
}

KEIGProperty* KEIGPropertyCollection::SetInt(PropertyId id, int32_t value)
{
    KEIGProperty* property = Find(id);
    if (property)
        property->SetInt(value);
    return property;
}

void KEIGPropertyCollection::SetLocked(PropertyId id, bool locked)
{
    if (KEIGProperty* property = Find(id))
        locked ? property->Lock() : property->Unlock();
}

void KEIGPropertyCollection::CopyValuesFrom(const KEIGPropertyCollection& source)
{
    for (const auto& property : mProperties)
        property->FromText(source.GetText(property->GetId()).c_str());
}

} // namespace NEthernetIG
