#pragma once

#include "ethernetig/model/EIGProperty.h"
#include "objectmodel/OMMacId.h"

namespace NEthernetIG {

/// Properties by id, in the order in which they were added. One that is missing reads as null, 0 or no text.
class KEIGPropertyCollection {
public:
    /// A property with the same id makes way for it.
    KEIGProperty& Add(KRef<KEIGProperty> property);
    KEIGProperty& AddMacProperty(PropertyId id, const char* text = "");
    KEIGProperty& AddIPv4Property(PropertyId id, const char* text = "");
    /// With the checks that go with the id.
    KEIGProperty& AddNumberProperty(PropertyId id, const char* text = "0");
    KEIGProperty& AddEnumProperty() { return Add(MakeRef<KEIGEnumProperty>()); }

    size_t GetCount() const { return mProperties.size(); }
    KEIGProperty* GetAt(size_t index) const { return index < GetCount() ? mProperties[index].Get() : nullptr; }
    KEIGProperty* Find(PropertyId id) const;
    auto begin() const { return mProperties.begin(); }
    auto end() const { return mProperties.end(); }

    const KOMValue* GetValue(PropertyId id) const;
    int32_t GetInt(PropertyId id) const;
    KStringBuffer GetText(PropertyId id) const;
    KOMMacId::Bytes GetMac(PropertyId id) const;

    /// Both answer the property.
    KEIGProperty* SetText(PropertyId id, const char* text);
    KEIGProperty* SetInt(PropertyId id, int32_t value);
    void SetLocked(PropertyId id, bool locked);

    /// Each property takes the value of the source's with the same id.
    void CopyValuesFrom(const KEIGPropertyCollection& source);

private:
    KEIGProperty& AddWithText(PropertyId id, KRef<KOMValue> value, const char* text);

    std::vector<KRef<KEIGProperty>> mProperties;
};

} // namespace NEthernetIG
