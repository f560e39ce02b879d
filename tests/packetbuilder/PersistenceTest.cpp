#include "tests/packetbuilder/BuilderFixture.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/TestWindow.h"

#include <cstring>
#include <numeric>
#include <random>

namespace {

using BuilderPersistence = KBuilderFixture;

NHost::KRecord Frame(Values values)
{
    return {"Lumbra.KPersistentFrameWrapper", std::move(values)};
}

std::string Repeated(const std::string& piece, size_t count)
{
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

constexpr size_t kDamagesPerKind = 12;

/// Every template many times over: with wrong bytes, cut to the shortest length, or both. All switches are off.
void AddMalformedFrames(KPacketBuilder& block)
{
    std::minstd_rand random(1);
    for (const KProtocolTraits& kind : AllProtocols()) {
        for (size_t round = 0; round < kDamagesPerKind; ++round) {
            KFrameData& frame = block.CreateFrameFromTemplate(kind.id);
            if (round % 3 == 1)
                frame.SetLength(KFrameData::kMinLength);
            for (size_t damage = 0; damage < (round + 5) % 6; ++damage)
                frame.SetByte(12 + random() % (frame.GetLength() - 12), random());
            for (const KProtocolTraits& layer : AllProtocols()) {
                frame.SetSwitch(layer.id, Calculation::Checksum, false);
                frame.SetSwitch(layer.id, Calculation::Length, false);
            }
        }
    }
}

} // namespace

TEST_F(BuilderPersistence, SavesWhatItHasLoadedInTheSameOrder)
{
    const Values values = {{"Name", "Pr\xC3\xBC"
                                    "fstand"},
                           {"DefaultBusProtocolId", "256"},
                           {"DefaultSourceMacId", "02:00:00:00:00:0A"},
                           {"DefaultDestinationMacId", "02:00:00:00:00:0B"},
                           {"DefaultSrcMacIdSelection", "105"},
                           {"DefaultDestMacIdSelection", "2"},
                           {"DefaultSourceIPAddress", " 10 .  0 .  0 .  1"},
                           {"DefaultDestinationIPAddress", "192 . 168 .  1 . 255"},
                           {"DefaultSourceIPv6Address", "FE80:0:0:0:0:0:0:1"},
                           {"DefaultDestinationIPv6Address", "FF02:0:0:0:0:0:0:2"},
                           {"DefaultSourcePort", "1234"},
                           {"DefaultDestinationPort", "80"}};
    const std::vector<NHost::KRecord> children = {
        Frame({{"FrameDescription", "Probe"},
               {"RawFrameLength", "61"},
               {"RawFrameData", Repeated("ff-", 6) + " a- 0- b-10- d- 1-88-b5-" + Repeated("5a-", 47)},
               {"InitialPacketType", "2"},
               {"FrameIsValid", "1"},
               {"SrcMacIdConfStateSel", "111"},
               {"DestMacIdConfStateSel", "107"},
               {"WlanAddr1MacIdConfStateSel", "1"},
               {"WlanAddr2MacIdConfStateSel", "2"},
               {"WlanAddr3MacIdConfStateSel", "105"},
               {"WlanAddr4MacIdConfStateSel", "107"},
               {"AssignedChannelId", "Eth 2"},
               {"PDBData", "-3 7 1651797619 -5 "}}),
        {"Lumbra.SE", {{"id", "102"}, {"key", "1919247220"}, {"index", "3"}, {"intVal", "640"}}},
        {"Lumbra.SE", {{"id", "102"}, {"key", "7"}, {"intVal", "-1"}}}};

    const KFrameData& frame = *Load(values, children).GetFrames().First();
    EXPECT_EQ(BytesOf(frame, 6, 6), (Bytes{0x0A, 0x00, 0x0B, 0x10, 0x0D, 0x01}));
    EXPECT_EQ(frame.GetSelection(MacIdSelection::Destination), "<Broadcast>");
    EXPECT_EQ(frame.GetUserSettings().GetInt(-3, 1651797619, 0, 7), -5);
    EXPECT_EQ(Saved().values, values);
    EXPECT_EQ(Saved().children, children);
}

TEST_F(BuilderPersistence, MissingValuesLeaveTheDefaults)
{
    Insert();
    Values expected = Saved().values;
    expected[0].second = "EPB";
    const KFrameData& frame = *Load({}, {Frame({})}).GetFrames().First();
    EXPECT_EQ(Saved().values, expected);
    EXPECT_EQ(BytesOf(frame), Bytes(60));
    EXPECT_EQ(frame.GetChannelText(), "Eth 1");
}

TEST_F(BuilderPersistence, AFrameTakesItsLengthFromTheLengthAlone)
{
    const std::tuple<const char*, std::string, size_t, size_t> cases[] = {{"0x40", "ee-ee-", 64, 2},
                                                                          {"-5", Repeated("ee-", 70), 60, 60},
                                                                          {"99999", Repeated("ee-", 5000), 1600, 1600},
                                                                          {"junk", "eeh1ee-zz-ee", 60, 2},
                                                                          {"", std::string(100000, '-'), 60, 0}};
    for (const auto& [lengthText, data, length, supplied] : cases) {
        KPacketBuilder& block = Load({}, {Frame({{"RawFrameLength", lengthText}, {"RawFrameData", data}})});
        Bytes expected(supplied, 0xEE);
        expected.resize(length);
        EXPECT_EQ(BytesOf(*block.GetFrames().First()), expected) << lengthText;
    }
}

TEST_F(BuilderPersistence, EveryByteValueSurvivesSavingAndLoading)
{
    Bytes bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);
    Insert().CreateFrameFromTemplate(ProtocolId::Ethernet).SetRawBytes(bytes);
    EXPECT_EQ(BytesOf(*Load({}, Saved().children).GetFrames().First()), bytes);
}

TEST_F(BuilderPersistence, SurvivesGarbageInEveryValue)
{
    Insert().CreateFrameFromTemplate(ProtocolId::Udp);
    const NHost::KRecord sound = Saved();
    for (const std::string& garbage : {std::string(), std::string("-1"), Repeated("9", 5000), Repeated("%s:1 ", 999)}) {
        NHost::KRecord record = sound;
        for (Values* values : {&record.values, &record.children[0].values}) {
            for (auto& [name, text] : *values)
                text = garbage;
        }
        KPacketBuilder& block = Load(record.values, record.children);
        block.CreateFrameFromTemplate(ProtocolId::Tcp);
        EXPECT_EQ(Saved().children.size(), 2u);
    }
}

TEST_F(BuilderPersistence, TheSavedBusHoldsOverTheBlocksOwn)
{
    EXPECT_EQ(Load({}, {}, kWlan1).GetSettings().busProtocol, BusProtocol::Wlan);
    EXPECT_EQ(Load({{"DefaultBusProtocolId", ""}}, {}, kWlan1).GetSettings().busProtocol, BusProtocol::Ethernet);
    EXPECT_EQ(Load({{"DefaultBusProtocolId", "0x900"}}).GetSettings().busProtocol, BusProtocol::Wlan);
}

TEST_F(BuilderPersistence, AWlanBlockKeepsItsAdapterSelections)
{
    KPacketBuilder& block =
        Load({{"DefaultSrcMacIdSelection", "1"}}, {Frame({{"WlanAddr1MacIdConfStateSel", "1"}})}, kWlan1);
    EXPECT_EQ(block.GetSettings().selections[MacIdSelection::Source], "<Adapter Ath 1>");
    EXPECT_EQ(BytesOf(*block.GetFrames().First(), 4, 6), (Bytes{0x02, 0x4C, 0x42, 0x00, 0x0D, 0x01}));
    EXPECT_EQ(*Saved().FindValue("DefaultSrcMacIdSelection"), "1");
    EXPECT_EQ(*Saved().children.at(0).FindValue("WlanAddr1MacIdConfStateSel"), "1");
}

TEST_F(BuilderPersistence, ReadsTheAutomaticDefaults)
{
    const std::pair<const char*, std::optional<bool>> cases[] = {{"1", true}, {"0", false}, {"yes", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        const auto& settings = Load({{"AutoChecksumCalcFlag", text}, {"AutoLengthCalcFlag", text}}).GetSettings();
        EXPECT_EQ(settings.automaticChecksum, expected);
        EXPECT_EQ(settings.automaticLength, expected);
        EXPECT_EQ(settings.restoresListState, !expected.has_value());
    }
}

TEST_F(BuilderPersistence, AFrameWhoseSwitchesAreOffKeepsItsBytesHoweverMalformed)
{
    const KTestWindow parent;
    for (const NHost::KChannelId channel : {kEth1, kWlan1}) {
        AddMalformedFrames(Insert(channel));
        const std::vector<NHost::KRecord> loaded = Saved().children;
        KPacketBuilder& block = Load({}, loaded, channel);
        const auto expectTheLoadedBytes = [&](const char* when) {
            const std::vector<NHost::KRecord> saved = Saved().children;
            for (size_t index = 0; index < loaded.size(); ++index) {
                const std::string before = *loaded[index].FindValue("RawFrameData");
                const std::string after = *saved.at(index).FindValue("RawFrameData");
                // A header that is cut short is filled up with zeros.
                const size_t added = (std::max(after.size(), before.size()) - before.size()) / std::strlen(" 0-");
                ASSERT_EQ(after, before + Repeated(" 0-", added)) << "frame " << index << ' ' << when;
            }
        };

        mHost.Start();
        mHost.Stop();
        expectTheLoadedBytes("without a window");

        // The layers and their buttons serve all frames, so one whose switches are on is shown in between.
        KFrameData& automatic = block.CreateFrameFromTemplate(ProtocolId::DoIp);
        auto& view = dynamic_cast<KPacketBuilderView&>(*KWindow::FromHandle(mHost.Block().CreateView(parent)));
        for (size_t index = 0; index < loaded.size(); index += kDamagesPerKind) {
            for (KFrameData* frame : {&automatic, block.GetFrames().At(index)}) {
                view.SetCurrentFrame(frame);
                view.Notify(ViewCommand::Reevaluate);
                PumpMessages();
            }
        }
        expectTheLoadedBytes("after it was shown");
        mHost.Block().DestroyView();
    }
}
