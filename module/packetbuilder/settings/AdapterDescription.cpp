#include "packetbuilder/settings/AdapterDescription.h"

#include "packetbuilder/settings/AdapterTexts.h"

KAdapterDescription::KAdapterDescription(const KOMMacId& macId, KStringBuffer name, int32_t channel, bool isCurrent)
    : mMacId(macId), mName(std::move(name)), mChannel(channel), mIsCurrent(isCurrent)
{
    LoadAdapterTexts();
}

KOMMacId::Kind KAdapterDescription::GetKind() const
{
    return KindOfSelection(mName);
}

KOMMacId::Kind KindOfSelection(const KStringBuffer& text)
{
    if (text == AdapterTexts().currentChannel)
        return KOMMacId::Kind::CurrentChannel;
    return text == AdapterTexts().broadcast ? KOMMacId::Kind::Broadcast : KOMMacId::Kind::Plain;
}
