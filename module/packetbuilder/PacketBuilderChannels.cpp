// The block's bus and channel, and the adapters that the host has on that bus.

#include "packetbuilder/PacketBuilder.h"

#include "packetbuilder/settings/AdapterTexts.h"
#include "plugin/host/HostAccess.h"

#include <algorithm>

namespace {

constexpr KOMMacId::Bytes kBroadcastAddress = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

KStringBuffer SelectionOnBus(const KStringBuffer& selection, BusProtocol bus)
{
    return MacIdSelectionCodeToText(MacIdSelectionTextToCode(selection), bus);
}

} // namespace

void KPacketBuilder::SetBusType(BusType bus)
{
    if (bus != BusType::Ethernet && bus != BusType::Wlan)
        return;
    const BusProtocol protocol = bus == BusType::Wlan ? BusProtocol::Wlan : BusProtocol::Ethernet;
    if (std::exchange(mBus, protocol) != protocol)
        FollowBus();
}

bool KPacketBuilder::ReadChannelFromSite()
{
    if (const auto connected = ReadConnectedChannel()) {
        mChannel = connected->channel;
        SetBusType(connected->bus);
    }
    return !HasSecondConnection();
}

void KPacketBuilder::FollowBus()
{
    mSettings.busProtocol = mConfiguredBus.value_or(mBus == BusProtocol::None ? BusProtocol::Ethernet : mBus);

    // A configuration is loaded before the bus is known, and its codes don't tell on which bus an adapter is.
    for (const MacIdSelection which : kAllMacIdSelections) {
        if (KStringBuffer& selection = mSettings.selections[which]; !selection.IsEmpty())
            selection = SelectionOnBus(selection, mBus);
        for (KFrameData* frame : mFrames)
            frame->SetSelection(which, SelectionOnBus(frame->GetSelection(which), mBus));
    }
}

bool KPacketBuilder::IsChannelValid(KStringBuffer channel) const
{
    if (mBus != BusProtocol::None)
        channel.RemoveNoCase(mBus == BusProtocol::Wlan ? "Ath " : "Eth ");
    const int32_t number = channel.ToInt();
    return number != KAdapterDescription::kNoChannel &&
           std::ranges::count(mSettings.adapters, number, &KAdapterDescription::GetChannel) != 0;
}

uint32_t KPacketBuilder::GetChannelCount() const
{
    switch (mBus) {
    case BusProtocol::Ethernet: return GetEthernetChannelCount().value_or(0);
    case BusProtocol::Wlan: return GetWLANChannelCount().value_or(0);
    default: return 0;
    }
}

std::optional<KOMMacId> KPacketBuilder::GetAdapterMacId(uint32_t channel) const
{
    const BusType bus = mBus == BusProtocol::Ethernet ? BusType::Ethernet : BusType::Wlan;
    ISettingsService* service = GetSettingsService();
    KOMMacId::Bytes address{};
    if (!service || FAILED(service->GetAdapterMacId(bus, channel, address.size(), address.data())))
        return std::nullopt;
    return KOMMacId(address);
}

void KPacketBuilder::FillAdapterList()
{
    mSettings.ClearAdapters();
    mSettings.currentChannel = mChannel;

    // The host's adapters have no gaps, so the first that it doesn't know ends the search for the block's own.
    uint32_t current = 1;
    while (current < mChannel && GetAdapterMacId(current))
        ++current;

    const KAdapterTexts& texts = AdapterTexts();
    mSettings.AddAdapter(GetAdapterMacId(current).value_or(KOMMacId()), texts.currentChannel, current, true);
    mSettings.AddAdapter(KOMMacId(), texts.manual, KAdapterDescription::kNoChannel, false);
    mSettings.AddAdapter(KOMMacId(kBroadcastAddress), texts.broadcast, KAdapterDescription::kNoChannel, false);
    for (uint32_t channel = 1, count = GetChannelCount(); channel <= count; ++channel) {
        mSettings.AddAdapter(GetAdapterMacId(channel).value_or(KOMMacId()), FormatAdapterName(mBus, channel), channel,
                             false);
    }
}
