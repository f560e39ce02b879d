#include "packetbuilder/settings/AdapterTexts.h"
#include "packetbuilder/settings/PacketBuilderSettings.h"

#include <gtest/gtest.h>

TEST(MacIdSelection, SurvivesItsCodeOnEitherBus)
{
    const KPacketBuilderSettings settings;
    const std::tuple<KStringBuffer, int32_t, BusProtocol> cases[] = {
        {"<Config manual>", 111, BusProtocol::Ethernet}, {AdapterTexts().currentChannel, 105, BusProtocol::Ethernet},
        {"<Broadcast>", 107, BusProtocol::Wlan},         {"<Adapter Eth 12>", 12, BusProtocol::Ethernet},
        {"<Adapter Ath 2>", 2, BusProtocol::Wlan},
    };
    for (const auto& [text, code, bus] : cases) {
        EXPECT_EQ(MacIdSelectionTextToCode(text), code) << text.c_str();
        EXPECT_STREQ(MacIdSelectionCodeToText(code, bus).c_str(), text.c_str());
    }
    EXPECT_EQ(MacIdSelectionTextToCode(""), 0);
    EXPECT_STREQ(MacIdSelectionCodeToText(0, BusProtocol::Ethernet).c_str(), "<Config manual>");
}

TEST(PacketBuilderSettings, ListsTheLastAdapterFirstAndKnowsItsKind)
{
    KPacketBuilderSettings settings;
    settings.AddAdapter({}, AdapterTexts().currentChannel, 2, true);
    settings.AddAdapter({}, AdapterTexts().broadcast, KAdapterDescription::kNoChannel, false);
    settings.AddAdapter({}, "<Adapter Eth 1>", 1, false);

    EXPECT_EQ(settings.adapters.At(0)->GetKind(), KOMMacId::Kind::Plain);
    EXPECT_EQ(settings.adapters.At(1)->GetKind(), KOMMacId::Kind::Broadcast);
    EXPECT_EQ(settings.adapters.At(2)->GetKind(), KOMMacId::Kind::CurrentChannel);
}

TEST(PacketBuilderSettings, TakesItsTextsFromTheStringTableWhereThereIsOne)
{
    const KPacketBuilderSettings settings;
#ifdef _WIN32
    EXPECT_STREQ(AdapterTexts().currentChannel.c_str(), "<Current Channel>");
    EXPECT_STREQ(AdapterTexts().broadcastLabel.c_str(), "Broadcast MAC address");
#else
    EXPECT_STREQ(AdapterTexts().currentChannel.c_str(), "<Current channel>");
#endif
}
