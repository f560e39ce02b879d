#include "packetbuilder/settings/MacIdSelection.h"

#include "packetbuilder/settings/AdapterTexts.h"

namespace {

constexpr int32_t kNoCode = 0;
constexpr int32_t kCurrentChannelCode = 105;
constexpr int32_t kBroadcastCode = 107;
constexpr int32_t kManualCode = 111;

} // namespace

KStringBuffer FormatAdapterName(BusProtocol bus, int32_t channel)
{
    return FormatText(bus == BusProtocol::Wlan ? "<Adapter Ath %i>" : "<Adapter Eth %i>", channel);
}

KStringBuffer MacIdSelectionCodeToText(int32_t code, BusProtocol bus)
{
    switch (code) {
    case kNoCode:
    case kManualCode: return AdapterTexts().manual;
    case kCurrentChannelCode: return AdapterTexts().currentChannel;
    case kBroadcastCode: return AdapterTexts().broadcast;
    default: return FormatAdapterName(bus, code);
    }
}

int32_t MacIdSelectionTextToCode(const KStringBuffer& text)
{
    if (text == AdapterTexts().manual)
        return kManualCode;
    if (text == AdapterTexts().currentChannel)
        return kCurrentChannelCode;
    if (text == AdapterTexts().broadcast)
        return kBroadcastCode;

    KStringBuffer channel = text;
    if (!channel.RemoveNoCase("<Adapter Eth"))
        channel.RemoveNoCase("<Adapter Ath");
    channel.RemoveBlanks();
    channel.RemoveNoCase(">");
    return channel.ToInt();
}
