#include "packetbuilder/settings/AdapterTexts.h"

#include "resources/PacketBuilderIds.h"

namespace {

constexpr size_t kMaxTextLength = 127;

constexpr std::pair<KStringBuffer KAdapterTexts::*, unsigned> kStringIds[] = {
    {&KAdapterTexts::currentChannel, IDS_SELECTION_CURRENT_CHANNEL},
    {&KAdapterTexts::broadcast, IDS_SELECTION_BROADCAST},
    {&KAdapterTexts::manual, IDS_SELECTION_MANUAL},
    {&KAdapterTexts::currentChannelLabel, IDS_LABEL_CURRENT_CHANNEL},
    {&KAdapterTexts::broadcastLabel, IDS_LABEL_BROADCAST},
    {&KAdapterTexts::manualLabel, IDS_LABEL_MANUAL},
    {&KAdapterTexts::adapterLabelPrefix, IDS_LABEL_ADAPTER},
    {&KAdapterTexts::senderPrefix, IDS_LABEL_SENDER},
    {&KAdapterTexts::receiverPrefix, IDS_LABEL_RECEIVER},
};

KAdapterTexts& SharedTexts()
{
    static KAdapterTexts texts;
    return texts;
}

} // namespace

const KAdapterTexts& AdapterTexts()
{
    return SharedTexts();
}

void LoadAdapterTexts()
{
    for (const auto& [member, id] : kStringIds) {
        if (const KStringBuffer text = LoadResourceString(id); !text.IsEmpty())
            SharedTexts().*member = text.Left(kMaxTextLength);
    }
}
