#include "packetbuilder/settings/AdapterTexts.h"
#include "tests/packetbuilder/protocols/LayerTest.h"

namespace {

/// The block's channel is 1. An adapter's address is aa:00:00:00:00 and its channel.
class LinkProtocol : public KLayerTest {
protected:
    LinkProtocol()
    {
        settings.AddAdapter(KOMMacId({0xAA, 0, 0, 0, 0, 1}), AdapterTexts().currentChannel, 1, true);
        settings.AddAdapter({}, AdapterTexts().manual, KAdapterDescription::kNoChannel, false);
        settings.AddAdapter(settings.destinationMacId, AdapterTexts().broadcast, KAdapterDescription::kNoChannel,
                            false);
        for (const uint8_t channel : {1, 2})
            settings.AddAdapter(KOMMacId({0xAA, 0, 0, 0, 0, channel}), FormatText("<Adapter Eth %i>", channel), channel,
                                false);
    }

    void Select(MacIdSelection which, const KStringBuffer& text)
    {
        frame->SetSelection(which, text);
        engine.Parse(frame.Get());
    }
};

} // namespace

TEST_F(LinkProtocol, WritesTheAddressOfTheSelectedAdapter)
{
    const std::tuple<KStringBuffer, bool, const char*, const char*> cases[] = {
        {"<Adapter Eth 1>", false, "aa0000000001", "Use MAC Id of adapter from Eth 1"},
        {"<Adapter Eth 7>", false, "020000000001", "Use MAC Id of adapter from Eth 7"},
        {AdapterTexts().manual, false, "020000000001", AdapterTexts().manualLabel.c_str()},
        {AdapterTexts().currentChannel, false, "aa0000000002", "Use MAC Id of adapter from Current Channel"},
        {AdapterTexts().currentChannel, true, "aa0000000001", "Use MAC Id of adapter from Current Channel"},
    };
    for (const auto& [selection, simulation, address, meaning] : cases) {
        isSimulation = simulation;
        Load(UdpFrame());
        frame->SetChannelText("Eth 2");
        Select(MacIdSelection::Source, selection);
        EXPECT_EQ(Slice(6, 6), FromHex(address)) << selection.c_str();
        EXPECT_EQ(Meaning(Id::Ethernet, NToken::kEthernetSource), meaning);
        EXPECT_EQ(Field(Id::Ethernet, NToken::kEthernetSource)->GetDropList().Count(), 5u);
    }
}

TEST_F(LinkProtocol, RecordsWhatTheUserChoosesForAnAddress)
{
    const KAdapterTexts& texts = AdapterTexts();
    const std::tuple<const char*, const KStringBuffer&, const char*> steps[] = {
        {texts.currentChannel.c_str(), texts.currentChannel, "<AA:00:00:00:00:01>"},
        {"<AA:00:00:00:00:01>", texts.currentChannel, "<AA:00:00:00:00:01>"},
        {"<Broadcast>", texts.broadcast, "FF:FF:FF:FF:FF:FF"},
        {"<Config manual>", texts.manual, "FF:FF:FF:FF:FF:FF"},
        {"<Adapter Eth 2>", texts.manual, "AA:00:00:00:00:02"},
        {"1-2-3-4-5-6", texts.manual, "01:02:03:04:05:06"},
        {texts.currentChannel.c_str(), texts.currentChannel, "<AA:00:00:00:00:01>"},
    };
    Load(UdpFrame());
    for (const auto& [choice, selection, shown] : steps) {
        Choose(Id::Ethernet, NToken::kEthernetDestination, choice);
        EXPECT_EQ(frame->GetSelection(MacIdSelection::Destination), selection) << choice;
        EXPECT_EQ(ValueText(Id::Ethernet, NToken::kEthernetDestination), shown);
    }

    Load(UdpFrame());
    EXPECT_EQ(ValueText(Id::Ethernet, NToken::kEthernetDestination), "02:00:00:00:00:02");
}

TEST_F(LinkProtocol, AnAddressWrittenBackTakesBackWhereItCameFrom)
{
    Load(UdpFrame());
    engine.Recalculate();
    const Bytes before = FrameBytes();
    Choose(Id::Ethernet, NToken::kEthernetDestination, "<Broadcast>");
    ASSERT_EQ(frame->GetSelection(MacIdSelection::Destination), AdapterTexts().broadcast);
    Choose(Id::Ethernet, NToken::kEthernetDestination, "02:00:00:00:00:02");
    EXPECT_EQ(frame->GetSelection(MacIdSelection::Destination), AdapterTexts().manual);
    EXPECT_EQ(FrameBytes(), before);
    // As it is when the frame is shown again.
    engine.Parse(nullptr);
    engine.Parse(frame.Get());
    EXPECT_EQ(FrameBytes(), before);
}

TEST_F(LinkProtocol, AVlanTagComesAndGoesWithItsType)
{
    for (const Bytes& bytes : {UdpFrame(), DefaultPacket(Id::Dhcp)}) {
        Load(bytes);
        const Ids chain = Chain();
        Write(Id::Ethernet, NToken::kEthernetType, 0x8100);
        EXPECT_EQ(Slice(12, 6), FromHex("8100 0000 0800"));
        EXPECT_EQ(frame->GetLength(), bytes.size() + 4);
        EXPECT_EQ(Chain(), chain);
        EXPECT_TRUE(HasRightChecksums(18));

        const FieldId vlanId = Field(Id::Ethernet, NToken::kVlanTag)->GetChildren().Last()->GetFieldId();
        Choose(Id::Ethernet, vlanId, "5000");
        EXPECT_EQ(Word(14), 0x0FFFu);

        Write(Id::Ethernet, NToken::kVlanTagType, 0x0800);
        EXPECT_EQ(FrameBytes(), bytes);
        EXPECT_FALSE(Field(Id::Ethernet, NToken::kVlanTag));
        Write(Id::Ethernet, NToken::kEthernetType, 0x8100);
        EXPECT_EQ(Slice(12, 6), FromHex("8100 0fff 0800"));

        // The store still takes the tag to be in the frame.
        engine.SetFrameBytes(bytes);
        Write(Id::Ethernet, NToken::kEthernetType, 0x8100);
        EXPECT_EQ(Chain(), chain);
    }
}

TEST_F(LinkProtocol, WlanFindsItsSourceByTheDsFlags)
{
    settings.busProtocol = BusProtocol::Wlan;
    const std::tuple<const char*, const char*, FieldId> cases[] = {
        {"00", "22:22:22:22:22:22", NToken::kWlanAddress2},
        {"01", "22:22:22:22:22:22", NToken::kWlanAddress2},
        {"02", "33:33:33:33:33:33", NToken::kWlanAddress3},
        {"03", "44:44:44:44:44:44", NToken::kWlanAddress4},
    };
    for (const auto& [flags, source, field] : cases) {
        Load(FromHex(std::string("08") + flags + "0000 111111111111 222222222222 333333333333 0000 444444444444"));
        EXPECT_STREQ(engine.GetSourceMacText(*frame)->c_str(), source);
        EXPECT_STREQ(engine.GetDestinationMacText(*frame)->c_str(), "11:11:11:11:11:11");
        EXPECT_TRUE(Meaning(Id::Wlan, field).starts_with("Sender - Manual")) << flags;
        EXPECT_TRUE(Meaning(Id::Wlan, NToken::kWlanAddress1).starts_with("Receiver - Manual"));
        EXPECT_EQ(Field(Id::Wlan, NToken::kWlanAddress3)->GetDropList().IsEmpty(), field != NToken::kWlanAddress3);
    }
}

TEST_F(LinkProtocol, WlanWritesOnlyTheAddressesThatTheFrameHas)
{
    settings.busProtocol = BusProtocol::Wlan;
    Bytes bytes = DefaultPacket(Id::Wlan);
    Load(bytes);
    using enum MacIdSelection;
    for (const MacIdSelection which : {Destination, Source, WlanAddress2, WlanAddress4})
        Select(which, "<Adapter Eth 2>");
    std::ranges::copy(FromHex("aa0000000002"), bytes.begin() + 10);
    EXPECT_EQ(FrameBytes(), bytes);
}
