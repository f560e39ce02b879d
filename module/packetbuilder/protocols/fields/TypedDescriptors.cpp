#include "packetbuilder/protocols/fields/TypedDescriptors.h"

#include "packetbuilder/protocols/fields/FieldNumber.h"
#include "packetbuilder/settings/AdapterTexts.h"

void KEntryDescDataNumber::SetValueFrom(const KOMValue& value)
{
    const auto* number = dynamic_cast<const KOMNumber*>(&value);
    if (number && number->IsSet())
        SetFieldNumber(GetValue(), GetFieldNumber(*number));
}

void KEntryDescInterpretedNumber::SetValueFrom(const KOMValue& value)
{
    const auto* text = dynamic_cast<const KOMString*>(&value);
    if (!text || GetDropList().IsEmpty())
        return KEntryDescDataNumber::SetValueFrom(value);

    uint64_t number = text->Text().ToUInt64();
    for (const KComboEntry* entry : GetDropList()) {
        if (entry->GetText() == text->Text())
            number = entry->GetValue();
    }
    SetFieldNumber(GetValue(), number);
}

void KEntryDescDataBitField::SetValueFrom(const KOMValue& value)
{
    if (const auto* text = dynamic_cast<const KOMString*>(&value))
        GetValue().FromText(text->c_str());
    else if (const auto* bits = dynamic_cast<const KOMBitField*>(&value))
        GetValue().SetInt(bits->GetInt());
}

void KEntryDescDataBitField::OnBitFieldChanged(KOMBitField&, KStringBuffer& text)
{
    for (const KComboEntry* entry : GetDropList()) {
        // The bit field has taken the dots out of what was entered.
        std::string entryText(entry->GetText());
        std::erase(entryText, '.');
        if (entryText == text.View()) {
            // Without the prefix, 10 would be read as binary.
            text.Format("0d%u", entry->GetValue());
            return;
        }
    }
}

void KEntryDescDataMacId::SetValueFrom(const KOMValue& value)
{
    const auto* string = dynamic_cast<const KOMString*>(&value);
    if (!string)
        return KTypedEntryDesc::SetValueFrom(value);

    const KStringBuffer& text = string->Text();
    const bool isBracketed = text.GetAt(0) == '<' && text.Find('>') != KStringBuffer::kNotFound;
    if (const KAdapterDescription* adapter = mSettings.GetSettings().FindAdapter(text)) {
        GetValue().SetKind(adapter->GetKind());
        if (text != AdapterTexts().manual)
            GetValue().SetBytes(adapter->GetMacId().GetBytes());
    } else if (!isBracketed) {
        GetValue().SetKind(KOMMacId::Kind::Plain);
        GetValue().FromText(text.c_str());
    }
}
