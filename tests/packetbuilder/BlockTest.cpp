#include "tests/packetbuilder/BuilderFixture.h"

namespace {

using Builder = KBuilderFixture;

class SimulationBuilder : public KBuilderFixture {
protected:
    SimulationBuilder() : KBuilderFixture(HostEdition::Simulation) {}
};

class KEthernetSender : public KComObject<IEthernetFrameSender> {
public:
    HRESULT Send(uint32_t, uint32_t, const uint8_t*) override { return mResult; }

    HRESULT mResult = S_OK;
};

} // namespace

TEST_F(Builder, KnowsNoKindUntilItHasABus)
{
    const auto block = MakeCom<KPacketBuilder>();
    BlockKind kind{};
    BusType bus{};
    EXPECT_EQ(block->GetBlockKind(&kind), E_FAIL);
    EXPECT_EQ(block->GetBlockKind(nullptr), E_INVALIDARG);
    EXPECT_EQ(block->GetBusType(&bus), S_OK);
    EXPECT_EQ(bus, BusType::Ethernet);

    block->SetBusType(BusType::Wlan);
    block->SetBusType(static_cast<BusType>(1));
    EXPECT_EQ(block->GetBlockKind(&kind), S_OK);
    EXPECT_EQ(kind, BlockKind::WlanPacketBuilder);
}

TEST_F(Builder, ANewOneIsNamedAfterItsBusAndSendsOnIt)
{
    for (const auto& [channel, name] : {std::pair(kEth1, "Ethernet Packet Builder"), {kWlan1, "WLAN Packet Builder"}}) {
        KPacketBuilder& block = Insert(channel);
        EXPECT_EQ(mHost.Block().Name(), name);
        const KFrameData& frame = block.CreateFrameFromTemplate(ProtocolId::Udp);
        EXPECT_FALSE(block.SendFrame(frame));

        mHost.Start();
        EXPECT_TRUE(block.HasSenders());
        EXPECT_TRUE(block.SendFrame(frame));
        mHost.Stop();
        EXPECT_FALSE(block.HasSenders());

        const auto sent = mHost.TakeFrames();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].channel, channel);
        EXPECT_EQ(sent[0].bytes, BytesOf(frame));
    }
}

TEST_F(Builder, SendsOnTheFramesChannelWhenThatExists)
{
    KPacketBuilder& block = Insert();
    KFrameData& frame = block.CreateFrameFromTemplate(ProtocolId::Ethernet);
    mHost.Start();
    for (const char* channel : {"Eth 3", "Eth 0", "Eth -1", "Ath 1", ""}) {
        frame.SetChannelText(channel);
        EXPECT_FALSE(block.IsChannelValid(channel)) << channel;
        EXPECT_FALSE(block.SendFrame(frame)) << channel;
    }
    frame.SetChannelText("eth 2");
    EXPECT_TRUE(block.SendFrame(frame));
    EXPECT_EQ(mHost.TakeFrames().at(0).channel, kEth2);
}

TEST_F(SimulationBuilder, SendsEveryFrameOnItsOwnChannel)
{
    KPacketBuilder& block = Insert(kEth2);
    KFrameData& frame = block.CreateFrameFromTemplate(ProtocolId::Ethernet);
    frame.SetChannelText("Eth 9");
    mHost.Start();
    EXPECT_TRUE(block.SendFrame(frame));
    EXPECT_EQ(mHost.TakeFrames().at(0).channel, kEth2);
}

TEST_F(Builder, NeedsOnlyTheSenderOfItsBusAndReportsItsFailure)
{
    KPacketBuilder& block = Insert();
    const auto sender = MakeCom<KEthernetSender>();
    const Bytes bytes(60);
    block.Connect(sender.Get());
    EXPECT_FALSE(block.HasSenders());
    EXPECT_TRUE(block.TransmitRaw(1, bytes));
    sender->mResult = E_FAIL;
    EXPECT_FALSE(block.TransmitRaw(1, bytes));
    sender->mResult = S_OK;
    block.Disconnect();
    EXPECT_FALSE(block.TransmitRaw(1, bytes));
}

TEST_F(Builder, ListsTheHostsAdaptersAndThenTheOtherChoices)
{
    std::vector<std::tuple<std::string, std::string, int>> listed;
    for (const KAdapterDescription* adapter : Insert(kEth2).GetSettings().adapters)
        listed.emplace_back(adapter->GetName(), KOMMacId(adapter->GetMacId().GetBytes()).ToText(),
                            adapter->GetChannel());
    const decltype(listed) expected = {{"<Adapter Eth 2>", "02:4C:42:00:0B:02", 2},
                                       {"<Adapter Eth 1>", "02:4C:42:00:0B:01", 1},
                                       {"<Broadcast>", "FF:FF:FF:FF:FF:FF", -1},
                                       {"<Config manual>", "00:00:00:00:00:00", -1},
                                       {"<Current Channel>", "02:4C:42:00:0B:02", 2}};
    EXPECT_EQ(listed, expected);
}

TEST_F(Builder, LaysAllFramesOutAndKeepsTheCurrentOneUntilItIsRemoved)
{
    KPacketBuilder& block = Insert();
    KFrameData& current = block.CreateFrameFromTemplate(ProtocolId::Udp);
    KFrameData& other = block.CreateFrameFromTemplate(ProtocolId::Arp);
    other.SetSelection(MacIdSelection::Source, "<Adapter Eth 2>");
    KProtocolEngine& engine = block.GetEngine();
    engine.Parse(&current);

    block.OnConfigurationChanged();
    EXPECT_EQ(BytesOf(other, 6, 6), (Bytes{0x02, 0x4C, 0x42, 0x00, 0x0B, 0x02}));
    EXPECT_EQ(engine.GetFrame(), &current);

    block.RemoveFrame(current);
    EXPECT_EQ(engine.GetFrame(), nullptr);
    for (size_t index = 0; index < engine.GetProtocolCount(); ++index)
        EXPECT_EQ(engine.GetProtocol(index)->GetFrame(), nullptr);
}

TEST_F(Builder, ReportsAResizedFrameAsAChangeOfTheConfiguration)
{
    KPacketBuilder& block = Load({}, {{"Lumbra.KPersistentFrameWrapper"}});
    mHost.Start();
    EXPECT_FALSE(mHost.Setup().IsModified());
    block.GetFrames().First()->SetLength(100);
    EXPECT_TRUE(mHost.Setup().IsModified());
}

TEST_F(Builder, ShowsTheHostsHelpOnEthernet)
{
    Insert().ShowHelp();
    EXPECT_EQ(mHost.HelpTopics(), std::vector{HelpTopic::PacketBuilder});
}

TEST_F(Builder, WritesTheUdpTemplateByteByByte)
{
    KPacketBuilder& block = Load({{"DefaultSourceIPAddress", "192.168.0.1"},
                                  {"DefaultDestinationIPAddress", "192.168.0.2"},
                                  {"DefaultSourcePort", "1234"},
                                  {"DefaultDestinationPort", "80"},
                                  {"DefaultDestMacIdSelection", "107"}});
    // clang-format off
    Bytes expected = {
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0, 0, 0x08, 0x00,
        0x45, 0, 0, 46, 0, 0, 0x40, 0, 64, 17, 0xB9, 0x6B, 192, 168, 0, 1, 192, 168, 0, 2,
        0x04, 0xD2, 0, 80, 0, 26, 0x79, 0x44};
    // clang-format on
    expected.resize(60);
    const KFrameData& frame = block.CreateFrameFromTemplate(ProtocolId::Udp);
    EXPECT_EQ(BytesOf(frame), expected);
    EXPECT_EQ(frame.GetSelection(MacIdSelection::Destination), "<Broadcast>");
    EXPECT_EQ(block.CreateFrameFromTemplate(ProtocolId::Arp).GetSelection(MacIdSelection::Destination),
              "<Config manual>");
}

TEST_F(Builder, GivesAKindWithoutATemplateAnEmptyFrame)
{
    KPacketBuilder& block = Insert(kWlan1);
    int number = 0;
    for (const uint32_t kind : {0, 16, 17, 18, 24, 27}) {
        const KFrameData& frame = block.CreateFrameFromTemplate(static_cast<ProtocolId>(kind));
        EXPECT_EQ(BytesOf(frame), Bytes(60));
        EXPECT_EQ(frame.GetProtocolId(), ProtocolId::Ethernet);
        EXPECT_EQ(frame.GetChannelText(), "Ath 1");
        EXPECT_EQ(frame.GetDescription(), "Packet " + std::to_string(++number));
    }
}
