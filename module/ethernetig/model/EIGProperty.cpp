#include "ethernetig/model/EIGProperty.h"

#include "ethernetig/model/EIGPersistentProperty.h"
#include "objectmodel/Configuration.h"
#include "objectmodel/OMEnum.h"

namespace NEthernetIG {
namespace {

KRef<KOMEnum> MakeMethodValue()
{
    auto method = MakeRef<KOMEnum>(std::vector<KOMEnum::Item>{
        {LoadResourceString(IDS_EIG_METHOD_MANUAL), kManualMethod},
        {LoadResourceString(IDS_EIG_METHOD_DHCP), kDhcpMethod},
    });
    method->SetInt(kManualMethod);
    return method;
}

} // namespace

KEIGProperty::KEIGProperty(PropertyId id, KRef<KOMValue> value)
    : mId(id), mName(KModuleState::Instance(), static_cast<unsigned>(id)), mValue(std::move(value))
{
}

void KEIGProperty::SetValidator(KRef<IEIGPropertyValidator> validator)
{
    if (validator)
        mValidator = std::move(validator);
}

void KEIGProperty::SetCorrector(KRef<IEIGPropertyCorrector> corrector)
{
    if (corrector)
        mCorrector = std::move(corrector);
}

bool KEIGProperty::Commit(bool taken)
{
    if (mCorrector)
        mCorrector->Correct(mValue.Get());
    Notify(Event::Property);
    return taken;
}

void KEIGProperty::SaveTo(IConfigurationWriter* writer) const
{
    WriteChild(writer, MakeCom<KEIGPersistentProperty>(mId, GetSavedText()).Get());
}

KStringBuffer KEIGProperty::GetSavedText() const
{
    KStringBuffer text = ToText();
    text.RemoveBlanks();
    return text;
}

KEIGEnumProperty::KEIGEnumProperty() : KEIGProperty(PropertyId::Method, MakeMethodValue()) {}

std::vector<KStringBuffer> KEIGEnumProperty::GetChoices() const
{
    const auto& method = static_cast<const KOMEnum&>(GetValue());
    std::vector<KStringBuffer> choices(method.GetItemCount());
    for (int index = 0; index < method.GetItemCount(); ++index)
        choices[index] = method.GetItemText(index);
    return choices;
}

} // namespace NEthernetIG
