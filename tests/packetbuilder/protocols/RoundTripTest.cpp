#include "tests/packetbuilder/protocols/support/RoundTrip.h"
#include "packetbuilder/templates/FrameTemplate.h"
#include "tests/host/packetlib/support/Samples.h"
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

class RoundTrip : public KLayerTest {
protected:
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
            EXPECT_TRUE(tripper.KeptTheRule(path, outcome))
                << start.name << ": layer " << path.layer << ", field " << path.ids.back() << " = " << value
                << " came back " << GetRoundTripName(outcome);
        });
    }
    // Each field with several values, so that headers grow, shrink and read otherwise.
    EXPECT_GT(count, 10'000u);
}

TEST_F(RoundTrip, EditsThatReadAHeaderAnotherWayComeBackByteForByte)
{
    struct Case {
        const char* sample;
        Id layer;
        std::initializer_list<std::string_view> field;
        uint64_t value;
    };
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
    for (const Case& edit : cases) {
        SCOPED_TRACE(edit.sample);
        const Bytes bytes = SampleBytes(edit.sample);
        ASSERT_FALSE(bytes.empty());
        tripper.Settle(bytes);
        const std::optional<KFieldPath> path = tripper.FindField(edit.layer, edit.field);
        ASSERT_TRUE(path);
        const Bytes before = tripper.VisibleBytes();
        EXPECT_EQ(tripper.Run(*path, edit.value), KRoundTrip::Same);
        EXPECT_EQ(FrameBytes(), before);
    }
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
