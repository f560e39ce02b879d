#include "tests/packetbuilder/protocols/support/RoundTrip.h"
#include "packetbuilder/templates/FrameTemplate.h"
#include "tests/host/packetlib/support/Samples.h"
#include "tests/host/packetlib/support/TestPacket.h"
#include "tests/packetbuilder/protocols/LayerTest.h"

#include <algorithm>

namespace {

struct Start {
    std::string name;
    BusProtocol bus;
    Bytes bytes;
};

/// Every sample, and the default packet and the template of every protocol on both buses.
std::vector<Start> AllStarts()
{
    std::vector<Start> starts;
    for (const Sample& sample : Samples())
        starts.push_back({sample.name, static_cast<BusProtocol>(sample.Link()), sample.Build().GetBytes()});
    KWorkbench bench;
    for (const BusProtocol bus : {BusProtocol::Ethernet, BusProtocol::Wlan}) {
        bench.settings.busProtocol = bus;
        const std::string busName = bus == BusProtocol::Wlan ? "WLAN " : "Ethernet ";
        for (const KProtocolTraits& protocol : AllProtocols()) {
            starts.push_back({busName + "default " + protocol.name, bus, bench.DefaultPacket(protocol.id)});
            KFrameData frame;
            KFrameTemplate(bench, bus, frame).Build(protocol.id);
            starts.push_back({busName + "template " + protocol.name, bus,
                              Bytes(frame.GetRawBytes().begin(), frame.GetRawBytes().end())});
        }
    }
    return starts;
}

Bytes SampleBytes(std::string_view name)
{
    const auto found = std::ranges::find(Samples(), name, &Sample::name);
    return found != Samples().end() ? found->Build().GetBytes() : Bytes();
}

/// A DHCP frame without options, whose cookie ends the frame.
Bytes DhcpWithoutOptions()
{
    constexpr uint16_t kTotalLength = 20 + 8 + 240;
    Bytes bytes = SampleBytes("DHCP");
    bytes.resize(14 + kTotalLength);
    bytes[16] = kTotalLength >> 8;
    bytes[17] = kTotalLength & 0xFF;
    bytes[39] = 8 + 240;
    return bytes;
}

/// A field of a sample, written with another value and then with its own again.
struct Case {
    const char* sample;
    Id layer;
    std::initializer_list<std::string_view> field;
    uint64_t value;
    /// Filled up with payload to the greatest length, where what an insertion pushes off the end is kept.
    bool greatest = false;
};

class RoundTrip : public KLayerTest {
protected:
    /// As when its cell is committed unchanged: an address is never the field's own value, yet this changes nothing.
    void WriteTheDestinationThatItHas()
    {
        KEntryDescDataList list;
        list.Rebuild(engine.GetLayer(0));
        KEntryDescData& destination = *list.At(0);
        ASSERT_STREQ(destination.GetName().c_str(), "Destination");
        const Bytes bytes = FrameBytes();
        engine.GetLayer(0)->WriteField(destination.GetFieldId(), destination.GetValue());
        engine.Recalculate();
        ASSERT_EQ(FrameBytes(), bytes);
    }

    /// The field of the settled sample, which has that value.
    KFieldPath SettleAndFind(std::string_view sample, Id protocol, std::initializer_list<std::string_view> names,
                             uint64_t value)
    {
        tripper.Settle(SampleBytes(sample));
        const std::optional<KFieldPath> path = tripper.FindField(protocol, names);
        EXPECT_TRUE(path);
        EXPECT_EQ(path ? tripper.Read(*path) : std::nullopt, value);
        return path.value_or(KFieldPath{});
    }

    KRoundTripper tripper{*this};
};

} // namespace

TEST_F(RoundTrip, EveryFieldOfEverySampleDefaultPacketAndTemplateComesBack)
{
    size_t count = 0;
    for (const Start& start : AllStarts()) {
        settings.busProtocol = start.bus;
        tripper.RunAll(start.bytes, [&](const KFieldPath& path, uint64_t value, KRoundTrip outcome) {
            ++count;
            EXPECT_TRUE(KRoundTripper::GaveTheFrameBack(outcome))
                << start.name << ": layer " << path.layer << ", field " << path.ids.back() << " = " << value
                << " came back " << GetRoundTripName(outcome);
        });
    }
    // Each field with several values, so that headers grow, shrink and read otherwise.
    EXPECT_GT(count, 10'000u);
}

TEST_F(RoundTrip, EditsUndoneInTheReverseOrderGiveEveryFrameBack)
{
    // Each field with a field half the frame's fields further on, often of another layer: A, B, B back, A back. Then,
    // for every field, the same field of another frame of the same bytes is edited and written back in between.
    size_t count = 0;
    for (const Start& start : AllStarts()) {
        settings.busProtocol = start.bus;
        tripper.Settle(start.bytes);
        const std::vector<KFieldPath> fields = tripper.ListNumericFields();
        for (size_t i = 0; i < fields.size(); ++i) {
            const KFieldPath& a = fields[i];
            const KFieldPath& b = fields[(i + fields.size() / 2) % fields.size()];
            tripper.Settle(start.bytes);
            const std::vector<uint64_t> aValues = tripper.OtherValues(a);
            const std::vector<uint64_t> bValues = tripper.OtherValues(b);
            if (aValues.empty() || bValues.empty())
                continue;
            const uint64_t aValue = aValues[i % aValues.size()];
            const uint64_t bValue = bValues[(i + 1) % bValues.size()];
            const auto report = [&](const char* how, KRoundTrip outcome) {
                ++count;
                EXPECT_TRUE(KRoundTripper::GaveTheFrameBack(outcome))
                    << start.name << " " << how << ": layer " << a.layer << ", field " << a.ids.back() << " = "
                    << aValue << ", layer " << b.layer << ", field " << b.ids.back() << " = " << bValue << " came back "
                    << GetRoundTripName(outcome);
            };
            for (const bool selectAgain : {false, true}) {
                tripper.Settle(start.bytes);
                report(selectAgain ? "selected again" : "in reverse",
                       tripper.RunInReverse(a, aValue, b, bValue, selectAgain));
            }
            tripper.Settle(start.bytes);
            report("beside another frame", tripper.RunBeside(start.bytes, a, aValue));
        }
    }
    EXPECT_GT(count, 10'000u);
}

TEST_F(RoundTrip, EditsThatReadAHeaderAnotherWayComeBackByteForByte)
{
    // clang-format off
    const Case cases[] = {
        // Without the cookie the options are no options, and with it again they are.
        {"DHCP",             Id::Dhcp,   {"Magic Cookie"},                        0x63825364},
        // A fragment header reads the first bytes of the routing header, and the headers behind it are garbage.
        {"IPv6 extensions",  Id::IPv6,   {"Hop-by-Hop Options", "Next Header"},   44},
        // No extension header fits in no payload, and a typed length brings them all back.
        {"IPv6 extensions",  Id::IPv6,   {"Payload Length"},                      0},
        // An information request has no timestamps.
        {"ICMPv4 timestamp", Id::IcmpV4, {"Type"},                                15},
    };
    // clang-format on
    // Also with another frame looked at in between, when the frame is bound again.
    for (const bool selectAgain : {false, true}) {
        for (const Case& edit : cases) {
            SCOPED_TRACE(edit.sample + std::string(selectAgain ? ", selected again" : ""));
            const Bytes bytes = SampleBytes(edit.sample);
            ASSERT_FALSE(bytes.empty());
            tripper.Settle(bytes);
            const std::optional<KFieldPath> path = tripper.FindField(edit.layer, edit.field);
            ASSERT_TRUE(path);
            const Bytes before = tripper.VisibleBytes();
            EXPECT_EQ(tripper.Run(*path, edit.value, selectAgain), KRoundTrip::Same);
            EXPECT_EQ(FrameBytes(), before);
        }
    }
}

TEST_F(RoundTrip, ALengthAnOptionTypeAndEditsTakenBackInTurnComeBackByteForByte)
{
    // A total length that leaves the DHCP message no room gives the frame back, and reads what was typed.
    const Bytes dhcp = SampleBytes("DHCP");
    tripper.Settle(dhcp);
    const std::optional<KFieldPath> totalLength = tripper.FindField(Id::IPv4, {"Total Length"});
    ASSERT_TRUE(totalLength);
    EXPECT_EQ(tripper.Run(*totalLength, 0), KRoundTrip::Same);
    EXPECT_EQ(tripper.Read(*totalLength), 316u);
    EXPECT_EQ(FrameBytes(), dhcp);

    // An option that no type names takes its bytes along, and the subnet mask's type brings them back.
    tripper.Settle(dhcp);
    KEntryDescDataList options;
    options.Rebuild(engine.FindLayer(Id::Dhcp));
    const auto mask = std::ranges::find_if(options, [](const KEntryDescData* field) {
        return field->GetChildren().Count() > 0 && field->GetChildren().At(0)->GetName() == "Type" &&
               field->GetChildren().At(0)->GetValue().ToText() == "1";
    });
    ASSERT_NE(mask, options.end());
    const KFieldPath maskType{3, Id::Dhcp, {(*mask)->GetFieldId(), (*mask)->GetChildren().At(0)->GetFieldId()}};
    EXPECT_EQ(tripper.Run(maskType, 0), KRoundTrip::Same);
    EXPECT_EQ(FrameBytes(), dhcp);

    // An audio stream made another subtype, under another Ethernet type, taken back in turn.
    const Bytes audio = SampleBytes("AAF");
    tripper.Settle(audio);
    const std::optional<KFieldPath> subtype = tripper.FindField(Id::Avtp, {"Subtype"});
    const std::optional<KFieldPath> type = tripper.FindField(Id::Ethernet, {"Type"});
    ASSERT_TRUE(subtype && type);
    EXPECT_EQ(tripper.RunInReverse(*subtype, 88, *type, 0x22F1), KRoundTrip::Same);
    EXPECT_EQ(FrameBytes(), audio);

    // A Sync made another message, while an announcement is made the same message and back.
    const Bytes sync = SampleBytes("PTP Sync");
    tripper.Settle(sync);
    const std::optional<KFieldPath> message = tripper.FindField(Id::Ptp, {"Message Type"});
    ASSERT_TRUE(message);
    EXPECT_EQ(tripper.RunBeside(SampleBytes("PTP Announce"), *message, 15), KRoundTrip::Same);
    EXPECT_EQ(FrameBytes(), sync);
}

TEST_F(RoundTrip, ARoundTripComesBackWhileTheWindowKeepsTheSwitchesOfTheLayersThatItShows)
{
    // After each layout, and whenever a frame is shown, the outline saves the switches of the layers that it shows,
    // also those of a layer that the edit brought.
    const auto pin = [&] {
        for (size_t index = 0; index < engine.GetLayerCount(); ++index) {
            const KProtocol& layer = *engine.GetLayer(index);
            if (layer.GetLayerFlags() & kLayerHasChecksum)
                frame->SetSwitch(layer.GetId(), Calculation::Checksum, layer.IsSwitchedOn(Calculation::Checksum));
            if (layer.GetLayerFlags() & kLayerHasLength)
                frame->SetSwitch(layer.GetId(), Calculation::Length, layer.IsSwitchedOn(Calculation::Length));
        }
    };
    const Bytes udp = SampleBytes("UDP");
    tripper.Settle(udp);
    pin();
    const std::optional<KFieldPath> protocol = tripper.FindField(Id::IPv4, {"Protocol"});
    ASSERT_TRUE(protocol);
    ASSERT_TRUE(tripper.Write(*protocol, 6));
    pin();
    engine.Parse(nullptr);
    engine.Parse(frame.Get());
    pin();
    ASSERT_TRUE(tripper.Write(*protocol, 17));
    EXPECT_EQ(FrameBytes(), udp);
}

TEST_F(RoundTrip, AnOverwriteOfTheRawFrameAndItsReverseGiveTheFrameBack)
{
    // Between a length typed into a field and the length typed back, a VLAN tag's type typed over the Ethernet type
    // and the Ethernet type typed back over it.
    const Bytes dhcp = SampleBytes("DHCP");
    tripper.Settle(dhcp);
    const std::optional<KFieldPath> totalLength = tripper.FindField(Id::IPv4, {"Total Length"});
    ASSERT_TRUE(totalLength);
    ASSERT_TRUE(tripper.Write(*totalLength, 0));
    const Bytes written = FrameBytes();
    const auto overwrite = [&](uint8_t byte) {
        Bytes typed = FrameBytes();
        typed[12] = byte;
        engine.SetFrameBytes(typed);
        engine.Recalculate();
    };
    overwrite(0x81);
    ASSERT_EQ(Chain(), (std::vector{Id::Ethernet}));
    overwrite(0x08);
    EXPECT_EQ(FrameBytes(), written);
    ASSERT_TRUE(tripper.Write(*totalLength, 316));
    EXPECT_EQ(FrameBytes(), dhcp);
}

TEST_F(RoundTrip, ACookieSetRightReadsTheOptionsWhereTheyAre)
{
    constexpr size_t kCookie = 14 + 20 + 8 + 236;
    Bytes bytes = SampleBytes("DHCP");
    tripper.Settle(bytes);
    const Bytes right = tripper.VisibleBytes();
    const std::optional<KFieldPath> cookie = tripper.FindField(Id::Dhcp, {"Magic Cookie"});
    ASSERT_TRUE(cookie);
    ASSERT_EQ(tripper.Read(*cookie), 0x63825363u);

    bytes[kCookie + 3] = 0x64;
    Load(bytes);
    ASSERT_TRUE(tripper.Write(*cookie, 0x63825363));
    EXPECT_EQ(tripper.VisibleBytes(), right);
}

TEST_F(RoundTrip, AHeaderThatOutgrowsTheFrameTakesTheGrowthBack)
{
    // A router advertisement cut short before its options, which the frame keeps beyond its end.
    const Bytes advertisement = SampleBytes("ICMPv6 router advertisement");
    ASSERT_EQ(advertisement.size(), 134u);
    for (const uint64_t type : {135, 136, 137}) {
        SCOPED_TRACE(type);
        tripper.Settle(advertisement);
        engine.SetFrameLength(70);
        engine.Recalculate();
        const Bytes before = tripper.VisibleBytes();
        const std::optional<KFieldPath> path = tripper.FindField(Id::IcmpV6, {"Type"});
        ASSERT_TRUE(path);
        // The longer message reaches beyond the frame's end, which grows for it.
        EXPECT_EQ(tripper.Run(*path, type), KRoundTrip::Same);
        EXPECT_EQ(FrameBytes(), before);
        engine.SetFrameLength(advertisement.size());
        engine.Recalculate();
        EXPECT_EQ(FrameBytes(), advertisement);
    }
}

TEST_F(RoundTrip, AHeaderThatShrinksBackGivesTheLayersAboveTheirRoomBack)
{
    // In an IPv4 packet of fixed length.
    const Bytes bytes = DhcpWithoutOptions();
    for (const bool automaticUdpLength : {true, false}) {
        SCOPED_TRACE(automaticUdpLength);
        tripper.Settle(bytes);
        Switch(Id::IPv4, Calculation::Length, false);
        Switch(Id::Udp, Calculation::Length, automaticUdpLength);
        const Bytes before = tripper.VisibleBytes();
        const std::optional<KFieldPath> path = tripper.FindField(Id::IPv4, {"Header Length"});
        ASSERT_TRUE(path);
        // An option word leaves the cookie no room, and it goes; without the word it comes back.
        EXPECT_EQ(tripper.Run(*path, 6), KRoundTrip::Same);
        EXPECT_EQ(FrameBytes(), before);
    }
}

TEST_F(RoundTrip, AHeaderThatTheReverseEditLeavesUnreadableComesBack)
{
    // A network header whose flag makes the byte behind it a count of extensions rather than the transport's id.
    Bytes bytes = FromHex("ff ff ff ff ff ff 02 00 00 00 00 01 88 dc  03 b7 de 45 fa fe df fa 21 fa 1b");
    bytes.resize(60);
    tripper.Settle(bytes);
    const std::optional<KFieldPath> flag = tripper.FindField(Id::WsmpN, {"Extensions Present"});
    ASSERT_TRUE(flag);
    // The extensions read the bytes behind the id, which goes. Selecting the frame again ends that change.
    ASSERT_TRUE(tripper.Write(*flag, 1));
    engine.Parse(nullptr);
    engine.Parse(frame.Get());
    engine.Recalculate();
    const Bytes before = tripper.VisibleBytes();
    ASSERT_EQ(Slice(14, 10), FromHex("0b de 45 fa fe df fa 21 fa 1b"));

    // Without them the id comes back. With them again it would count more extensions than the frame holds, and no
    // header would read: the change is taken back all the same.
    EXPECT_EQ(tripper.Run(*flag, 0), KRoundTrip::Same);
    EXPECT_EQ(FrameBytes(), before);
    EXPECT_EQ(Chain(), (std::vector{Id::Ethernet, Id::WsmpN}));
}

TEST_F(RoundTrip, AFieldThatAnExtensionPushesBackKeepsItsByteBehindTheExtensionsCount)
{
    // The transport's id read as a count would give the header three extensions: with a count of its own, it has none.
    Bytes bytes = FromHex("ff ff ff ff ff ff 02 00 00 00 00 01 88 dc  03 03 8c ab 2d 5e 01 04 01 0f");
    bytes.resize(60);
    tripper.Settle(bytes);
    const Bytes before = tripper.VisibleBytes();
    const std::optional<KFieldPath> flag = tripper.FindField(Id::WsmpN, {"Extensions Present"});
    ASSERT_TRUE(flag);
    ASSERT_TRUE(tripper.Write(*flag, 1));
    EXPECT_EQ(Slice(14, 5), FromHex("0b 00 03 8c ab"));
    EXPECT_EQ(Chain(), (std::vector{Id::Ethernet, Id::WsmpN, Id::WsmpT}));

    ASSERT_TRUE(tripper.Write(*flag, 0));
    EXPECT_EQ(FrameBytes(), before);
}

TEST_F(RoundTrip, AHeaderThatComesBackReadsNoFurtherHeaderThanItsPacketHolds)
{
    // The destination options behind the authentication header tell of more than the packet holds, but not of more
    // than the frame does.
    constexpr size_t kDestinationOptions = 14 + 40 + 8 + 24 + 8 + 16;
    Bytes bytes = SampleBytes("IPv6 extensions");
    bytes[kDestinationOptions + 1] = 23;
    bytes.resize(400);
    tripper.Settle(bytes);
    const std::optional<KFieldPath> path = tripper.FindField(Id::IPv6, {"Fragment Header", "Next Header"});
    ASSERT_TRUE(path);
    const Bytes before = tripper.VisibleBytes();
    // The authentication header goes, and the options read as a hop-by-hop header that the packet doesn't hold.
    EXPECT_EQ(tripper.Run(*path, 0), KRoundTrip::Same);
    EXPECT_EQ(FrameBytes(), before);
}

TEST_F(RoundTrip, ARoundTripMadeAgainComesBackAgain)
{
    // clang-format off
    const Case cases[] = {
        // The least length pads the shorter message.
        {"ICMPv4 timestamp", Id::IcmpV4, {"Type"},        15, false},
        // A destination options header pushes the payload's last bytes off the frame.
        {"ICMPv6 echo",      Id::IPv6,   {"Next Header"}, 60, true},
    };
    // clang-format on
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.sample);
        tripper.Settle(SampleBytes(edit.sample));
        if (edit.greatest) {
            engine.SetPayloadLength(KFrameData::kMaxLength - engine.GetPayloadOffset());
            engine.Recalculate();
            ASSERT_EQ(frame->GetLength(), KFrameData::kMaxLength);
        }
        const std::optional<KFieldPath> path = tripper.FindField(edit.layer, edit.field);
        ASSERT_TRUE(path);
        const Bytes before = tripper.VisibleBytes();
        for (int trip = 0; trip < 3; ++trip) {
            EXPECT_EQ(tripper.Run(*path, edit.value), KRoundTrip::Same) << "trip " << trip;
            EXPECT_EQ(FrameBytes(), before) << "trip " << trip;
        }
    }
}

TEST_F(RoundTrip, WritesThatChangeNothingPushNoEditOutAndSplitNoFieldsEditsInARow)
{
    // As many edits of the header length as a frame keeps, each cutting options, with the destination committed
    // unchanged between them and after them: the first value takes them all back, options and all.
    const KFieldPath length = SettleAndFind("IPv4 timestamp and stream options", Id::IPv4, {"Header Length"}, 8);
    const Bytes before = tripper.VisibleBytes();
    for (const uint64_t value : {7, 6, 5, 4, 3, 2, 1, 0}) {
        ASSERT_TRUE(tripper.Write(length, value));
        WriteTheDestinationThatItHas();
    }
    ASSERT_EQ(frame->GetEdits().GetCount(), KFrameEdits::kMaxPerFrame);
    ASSERT_TRUE(tripper.Write(length, 8));
    EXPECT_EQ(tripper.VisibleBytes(), before);
}

TEST_F(RoundTrip, AFieldsEditsInARowWithTheFrameSelectedAgainInBetweenComeBack)
{
    // The Ethernet type made one that names no layer, then, with the frame selected again, another: the first value
    // takes both back, and the IPv4 packet comes back as it was.
    const KFieldPath type = SettleAndFind("ICMPv4 timestamp", Id::Ethernet, {"Type"}, 0x0800);
    const Bytes before = tripper.VisibleBytes();
    ASSERT_TRUE(tripper.Write(type, 0x0801));
    engine.Parse(nullptr);
    engine.Parse(frame.Get());
    ASSERT_TRUE(tripper.Write(type, 0));
    ASSERT_TRUE(tripper.Write(type, 0x0800));
    EXPECT_EQ(tripper.VisibleBytes(), before);
}
