#include "packetbuilder/protocols/layers/LinkProtocol.h"

#include "packetbuilder/settings/AdapterTexts.h"

#include <algorithm>

namespace {

KStringBuffer LabelOf(KStringBuffer selection)
{
    const KAdapterTexts& texts = AdapterTexts();
    if (selection == texts.broadcast)
        return texts.broadcastLabel;
    if (selection == texts.manual)
        return texts.manualLabel;
    if (selection == texts.currentChannel)
        return texts.currentChannelLabel;

    for (const char* decoration : {"<", ">", "Adapter"})
        selection.RemoveNoCase(decoration);
    return KStringBuffer(texts.adapterLabelPrefix).Append(selection.Trim());
}

} // namespace

KLinkProtocol::KLinkProtocol(KIProtocolContext& context, ProtocolId id, std::span<const AddressField> addresses)
    : KGenericProtocolManager(context, id), mAddresses(addresses)
{
}

void KLinkProtocol::ApplyMacIdSelections()
{
    if (!GetFrame())
        return;
    for (const auto& [token, selection] : mAddresses) {
        const KAdapterDescription* adapter = FindSelectedAdapter(selection);
        const auto field = adapter ? GetFieldInfo(token) : std::nullopt;
        if (!field)
            continue;
        WriteMac(adapter->GetMacId(), field->bitOffset / 8);
        CopyFrameToHeldPacket();
    }
}

const KAdapterDescription* KLinkProtocol::FindSelectedAdapter(MacIdSelection which) const
{
    const KStringBuffer& selection = GetFrame()->GetSelection(which);
    const KPacketBuilderSettings& settings = GetContext().GetSettings();
    if (selection == AdapterTexts().manual)
        return nullptr;
    if (selection != AdapterTexts().currentChannel || GetContext().IsSimulationHost())
        return settings.FindAdapter(selection);

    // In the analysis edition each frame has a channel of its own.
    const int64_t channel = GetFrame()->GetChannelNumber();
    const auto found = std::ranges::find(settings.adapters, channel, &KAdapterDescription::GetChannel);
    return found != settings.adapters.end() ? *found : nullptr;
}

bool KLinkProtocol::UpdateEntryDescriptor(FieldId token, KEntryDescData& descriptor)
{
    if (!KGenericProtocolManager::UpdateEntryDescriptor(token, descriptor))
        return false;
    const AddressField* address = FindAddressField(token);
    auto* macId = dynamic_cast<KOMMacId*>(&descriptor.GetValue());
    if (!address || !macId)
        return true;

    const KStringBuffer& selection = GetFrame()->GetSelection(address->selection);
    auto label = GetLabelPrefix(token);
    // Without a drop list there is no other way to write the field than by hand.
    macId->SetKind(label ? KindOfSelection(selection) : KOMMacId::Kind::Plain);
    if (!label)
        return true;

    uint32_t index = 0;
    for (const KAdapterDescription* adapter : GetContext().GetSettings().adapters)
        descriptor.GetDropList().AddComboEntry(index++, adapter->GetName());
    descriptor.SetDescription(label->Append(LabelOf(selection)));
    // The library's reading of the address would hide the label, which only a warning may.
    if (descriptor.IsValid())
        descriptor.ClearInterpretations();
    return true;
}

bool KLinkProtocol::WriteValue(FieldId token, KOMValue& value)
{
    if (!KGenericProtocolManager::WriteValue(token, value))
        return false;
    const auto* macId = dynamic_cast<const KOMMacId*>(&value);
    if (const AddressField* address = FindAddressField(token); address && macId)
        GetFrame()->SetSelectionCode(address->selection, macId->GetKind());
    return true;
}

const KLinkProtocol::AddressField* KLinkProtocol::FindAddressField(NIPB::Token token) const
{
    const auto found = std::ranges::find(mAddresses, token, &AddressField::token);
    return found != mAddresses.end() ? &*found : nullptr;
}
