#include "packetbuilder/settings/PacketBuilderSettings.h"

#include "packetbuilder/settings/AdapterTexts.h"

KPacketBuilderSettings::KPacketBuilderSettings()
{
    LoadAdapterTexts();
    selections[MacIdSelection::Source] = AdapterTexts().manual;
    selections[MacIdSelection::Destination] = AdapterTexts().manual;
}

void KPacketBuilderSettings::AddAdapter(const KOMMacId& macId, const KStringBuffer& name, int32_t channel,
                                        bool isCurrent)
{
    adapters.InsertAt(0, MakeRef<KAdapterDescription>(macId, name, channel, isCurrent));
}

const KAdapterDescription* KPacketBuilderSettings::FindAdapter(const KStringBuffer& name) const
{
    for (const KAdapterDescription* adapter : adapters) {
        if (adapter->GetName() == name)
            return adapter;
    }
    return nullptr;
}

void KPacketBuilderSettings::SetSelectionFromCode(MacIdSelection which, int32_t code)
{
    selections[which] = MacIdSelectionCodeToText(code, busProtocol);
}
