#include "packetbuilder/protocols/fields/EntryDescData.h"

KStringBuffer KEntryDescData::GetPositionText(uint32_t layerBitOffset) const
{
    return FormatText("[%u/%u]", (layerBitOffset + mPlace.bitPosition) / 8, GetByteCount());
}

bool KEntryDescData::CheckValue(const KOMValue& value) const
{
    KStringBuffer message;
    return !mValidation || mValidation(value.GetInt(), message);
}

KStringBuffer KEntryDescData::GetInterpretationText() const
{
    const uint32_t value = GetValue().GetInt();
    KStringBuffer text = mInterpretation.Interpret(value);
    if (mValidation)
        mValidation(value, text);
    return text;
}
