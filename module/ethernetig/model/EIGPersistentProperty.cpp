#include "ethernetig/model/EIGPersistentProperty.h"

#include "framework/com/Boundary.h"
#include "objectmodel/Configuration.h"

namespace NEthernetIG {

constexpr char kIdKey[] = "id";
constexpr char kTextKey[] = "property";

void KEIGPersistentProperty::ApplyTo(KEIGPropertyCollection& properties) const
{
    if (KEIGProperty* property = properties.Find(mId))
        property->Restore(mText.GetText());
}

HRESULT KEIGPersistentProperty::Load(IConfigurationReader* reader)
{
    return Boundary([&] {
        mId = PropertyId{ReadNumber(reader, kIdKey).value_or(0)};
        mText = ReadValue(reader, kTextKey).value_or(mText);
    });
}

HRESULT KEIGPersistentProperty::Save(IConfigurationWriter* writer)
{
    return Boundary([&] {
        WriteNumber(writer, kIdKey, static_cast<uint32_t>(mId));
        WriteValue(writer, kTextKey, mText);
    });
}

} // namespace NEthernetIG
