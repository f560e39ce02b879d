#include "tests/host/packetlib/support/Samples.h"

#include <gtest/gtest.h>

using namespace NIPB;
using namespace NIPB::NToken;
using NPacketLib::PacketLibrary;

namespace {

using Tokens = std::vector<Token>;

KTestPacket OnEthernet(const std::string& hex)
{
    return {kEthernet, FromHex("ffffffffffff 020000000001" + hex)};
}

TEST(Layout, ListsOnlyTheHeadersThatACutPacketHasWhole)
{
    for (const Sample& sample : Samples()) {
        const KTestPacket whole = sample.Build();
        const Bytes bytes = whole.GetBytes();
        const Tokens layers = whole.Layers();
        for (size_t length = 1; length < bytes.size(); ++length) {
            const KTestPacket cut(sample.Link(), std::span(bytes).first(length), length);
            const auto entries = cut.Parse().Entries();
            ASSERT_LE(entries.size(), layers.size()) << sample.name << " at " << length;
            for (size_t i = 0; i < entries.size(); ++i) {
                ASSERT_EQ(entries[i].token, layers[i]) << sample.name << " at " << length;
                ASSERT_LE(entries[i].bitOffset + entries[i].bitLength, length * 8) << sample.name << " at " << length;
            }
        }
    }
}

TEST(Layout, WarnsOfTheFieldThatLies)
{
    struct Case {
        Token top, protocol;
        const char* label;
        uint64_t value;
        const char* warning;
    };
    const Case cases[] = {
        {kArp, kArp, "Hardware Address Size", 8, "Hardware Address Size [A MAC address has 6 bytes]"},
        {kUdp, kIPv4, "Version", 5, "Version [Should be 4]"},
        {kUdp, kIPv4, "Header Length", 4, "Header Length [Too short for the header]"},
        {kUdp, kIPv4, "Total Length", 287, "Total Length [More than there is room for]"},
        {kTcp, kIPv4, "Total Length", 39, "Total Length [Too short for the headers]"},
        {kUdp, kUdp, "Length", 7, "Length [Too short for the headers]"},
        {kUdp, kUdp, "Length", 267, "Length [More than there is room for]"},
        {kDhcp, kUdp, "Length", 100, "Length [Too short for the headers]"},
        {kIPv6, kIPv6, "Next Header", 0, "Next Header [Hop-by-hop options must come first]"},
        {kIcmpV6, kIcmpV6, "Type", 133, "Length [Too short for an option]"},
        {kDoIp, kDoIp, "Protocol Version", 3, "Inverse Protocol Version [Not the inverse of the version]"},
        {kDoIp, kDoIp, "Payload Length", 0xFFFFFFFF, "Payload Length [More than there is room for]"},
        {kDoIp, kDoIp, "Payload Length", 3, "Payload Length [Too short for this payload type]"},
        {kPtp, kPtp, "Message Type", 11, "Message Length [Too short for the headers]"},
        {kAvtp, kAvtp, "Stream Data Length", 263, "Stream Data Length [More than there is room for]"},
        {kBtp, kGeoCh, "Payload Length", 3, "Payload Length [Too short for the headers]"},
        {kWsmp, kWsmp, "Length", 282, "Length [More than there is room for]"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.warning);
        const KTestPacket packet = KTestPacket::Default(kEthernet, test.top, 300);
        const Tokens layers = packet.Layers();
        ASSERT_FALSE(packet.Parse().IsMalformed());
        ASSERT_EQ(WriteNumber(packet.Find(test.protocol, test.label).info, test.value), Result::Ok);
        EXPECT_TRUE(packet.Parse().IsMalformed());
        EXPECT_EQ(packet.Layers(), layers);
        EXPECT_NE(packet.Warnings().find(test.warning), std::string::npos) << packet.Warnings();
    }
}

TEST(Layout, EndsWhereNoFurtherHeaderCanBeRead)
{
    const std::pair<const char*, Tokens> cases[] = {
        // A first fragment has its UDP header, whose length is that of the whole datagram; a later one has none.
        {"0800 4500001c 00002000 40110000 0a000001 0a000002 c000c001 03e80000", {kEthernet, kIPv4, kUdp}},
        {"0800 4500001c 00000001 40110000 0a000001 0a000002 c000c001 03e80000", {kEthernet, kIPv4}},
        // IP in IP.
        {"0800 45000028 00000000 40040000 0a000001 0a000002 45000014 00000000 40110000 0a000003 0a000004",
         {kEthernet, kIPv4}},
        // A bare acknowledgement to the DoIP port, with padding.
        {"0800 45000028 00000000 40060000 0a000001 0a000002 c0003458 00000000 00000000 50100000 00000000 "
         "0000000000000000",
         {kEthernet, kIPv4, kTcp}},
        {"8100 0005 22f0 ed000000", {kEthernet, kAvtpUnknown}},
    };
    for (const auto& [hex, layers] : cases) {
        const KTestPacket packet = OnEthernet(hex);
        EXPECT_EQ(packet.Layers(), layers) << hex;
        EXPECT_FALSE(packet.Parse().IsMalformed()) << hex;
    }
}

TEST(Layout, ReadsTheOlderGeoNetworking)
{
    const KTestPacket packet = OnEthernet("0707 02 41 00 02 0006 5b 0a"
                                          "950602aabbccddee 00000001 00000002 00000003 fffe 0005 0006 78 29"
                                          "0009 1a 00"
                                          "1400020000000001 0000000a 0000000b 0000000c 0000 0000 0000 00 00"
                                          "0000000d 0000000e 0064 0032 002d 0000"
                                          "07d2 0001 abcd");
    ASSERT_EQ(packet.Layers(), (Tokens{kEthernet, kGeoCnh, kGeoExt, kBtp}));
    EXPECT_EQ(packet.Warnings(), "");
    const std::tuple<Token, const char*, const char*> cases[] = {
        {kGeoCnh, "Header Type", "GeoBroadcast"},
        {kGeoCnh, "Header Subtype", "Rectangle"},
        {kGeoCnh, "Mobile", "Yes"},
        {kGeoCnh, "Relevance", "5"},
        {kGeoCnh, "Hop Limit", "10"},
        {kGeoCnh, "Station Type", "Car"},
        {kGeoCnh, "Country Code", "262"},
        {kGeoCnh, "MAC ID", "02:aa:bb:cc:dd:ee"},
        {kGeoCnh, "Speed", "-0.02 m/s"},
        {kGeoCnh, "Position Accuracy", "8"},
        {kGeoCnh, "Heading Accuracy", "2"},
        {kGeoExt, "Sequence Number", "9"},
        {kGeoExt, "Base", "10 s"},
        {kGeoExt, "Timestamp", "10 ms"},
        {kGeoExt, "Distance B", "50 m"},
        {kBtp, "Destination Port Info", "0x0001"},
        {kBtp, "Data", "ab cd"},
    };
    for (const auto& [protocol, label, meaning] : cases)
        EXPECT_EQ(packet.Find(protocol, label).meaning, meaning) << label;
}

TEST(Inspection, NestsBitFieldsAndOptionsUnderTheirParents)
{
    std::string outline;
    for (const InspectedField& field : OnEthernet("8100 a005 88b5").Inspect(kEthernet))
        outline += std::string(field.depth, '>') + field.label + ";";
    EXPECT_EQ(
        outline,
        "Header;Destination;Source;VLAN Tag;>Tag Protocol Identifier;>Priority;>Drop Eligible;>VLAN ID;Type;Data;");

    KTestPacket dhcp = KTestPacket::Default(kEthernet, kDhcp, 300);
    ASSERT_EQ(WriteBytes(dhcp.Field(kDhcp, kData), FromHex("350101 00 0c026162")), Result::Ok);
    EXPECT_EQ(dhcp.Find(kDhcp, "Option#2").meaning, "Host Name");
    EXPECT_EQ(dhcp.Find(kDhcp, "Text").depth, 1u);
    EXPECT_EQ(dhcp.Field(kDhcp, kData).bitLength, 10u * 8);
}

TEST(Inspection, SkipsARefusedFieldWithItsChildrenAndItsLeave)
{
    struct Inspector final : IPacketInspector {
        Result VisitToken(Token token) override
        {
            calls += std::to_string(token) + " ";
            return token == kEthernet || token == kEthernetType ? Result::Ok : Result::Failure;
        }
        Result LeaveToken() override
        {
            calls += "leave ";
            return Result::Ok;
        }
        Result GetFormatter(TextMode, IFormatter**) override { return Result::Failure; }
        const void* GetOwnerType() override { return nullptr; }
        std::string calls;
    } inspector;

    const KTestPacket packet = OnEthernet("8100 a005 88b5");
    EXPECT_EQ(packet.Parse().entries[0].layer->Inspect(InspectionDepth::Fields, &inspector), Result::Ok);
    EXPECT_EQ(inspector.calls, "256 257 261 260 2816 259 leave 258 leave ");
}

TEST(Checksum, CoversTheLengthsInTheHeadersAndIsNeverZeroForUdp)
{
    // The datagram's words add up to all ones. Four bytes of padding follow it.
    const KTestPacket packet =
        OnEthernet("0800 4500001e 00000000 40110000 0a000001 0a000002 00010002 000a0000 ebd4 11223344");
    const auto calculate = [&](Token protocol, Token field) {
        const FieldInfo info = packet.Field(protocol, field);
        uint16_t value = 0;
        EXPECT_EQ(PacketLibrary().CalculateValue(&info, CoderMode::Integer, sizeof value, &value), Result::Ok);
        return value;
    };
    EXPECT_EQ(calculate(kUdp, kUdpChecksum), 0xFFFF);
    EXPECT_EQ(calculate(kIPv4, kIPv4Checksum), 0x66CD);
    // A UDP checksum may be left out; a wrong one warns, but leaves the layers sound.
    EXPECT_EQ(packet.Warnings(), "Header Checksum [Should be 0x66CD]");
    EXPECT_FALSE(packet.Parse().IsMalformed());
}

TEST(Building, GrowsByZerosAndNeverPastTheCapacity)
{
    const KTestPacket packet(kEthernet, Bytes(20, 0xEE), 24);
    FieldInfo data = packet.Field(kEthernet, kData);
    ASSERT_EQ(PacketLibrary().SetFieldLength(&data, -80, &data), Result::Ok);
    EXPECT_EQ(packet.GetBytes(), Bytes(14, 0xEE));
    ASSERT_EQ(packet.Get()->SetLength(16), Result::Ok);
    const Bytes grown = packet.GetBytes();
    EXPECT_EQ(grown.back(), 0);

    data = packet.Field(kEthernet, kData);
    const FieldInfo type = packet.Field(kEthernet, kEthernetType);
    EXPECT_EQ(PacketLibrary().SetFieldLength(&data, 11 * 8, nullptr), Result::Failure);
    EXPECT_EQ(PacketLibrary().SetFieldLength(&type, 8, nullptr), Result::Failure);
    EXPECT_EQ(packet.Get()->SetLength(25), Result::Failure);
    EXPECT_EQ(PacketLibrary().AddLayer(packet.Get(), kArp, kNone, nullptr), Result::Failure);
    EXPECT_EQ(packet.GetBytes(), grown);
}

TEST(Building, RefusesAStackThatCannotBe)
{
    const KTestPacket packet(kEthernet, {});
    EXPECT_EQ(PacketLibrary().AddLayer(packet.Get(), kWlan, kNone, nullptr), Result::Failure);
    EXPECT_EQ(PacketLibrary().AddLayer(packet.Get(), kDhcp, kTcp, nullptr), Result::Failure);
    EXPECT_EQ(PacketLibrary().AddLayer(packet.Get(), kEthernetType, kNone, nullptr), Result::LayerNotFound);
    FieldInfo info;
    EXPECT_EQ(PacketLibrary().GetField(packet.Get(), kEthernet, kHeader, &info), Result::LayerNotFound);
    EXPECT_EQ(PacketLibrary().GetField(nullptr, kEthernet, kHeader, &info), Result::NullArgument);
    EXPECT_EQ(PacketLibrary().GetField(OnEthernet("88b5").Get(), kEthernet, kVlanTagType, &info),
              Result::FieldNotFound);
}

TEST(Summary, NamesTheEndsAndTheInnermostProtocol)
{
    const auto summarize = [](Token link, const Bytes& frame) {
        const auto [source, destination, protocol] = NPacketLib::Summarize(link, frame);
        return source + " > " + destination + " " + protocol;
    };
    EXPECT_EQ(summarize(kEthernet, KTestPacket::Default(kEthernet, kDoIp, 60).GetBytes()),
              "192.168.0.1 > 192.168.0.2 DoIP");
    EXPECT_EQ(summarize(kWlan, KTestPacket::Default(kWlan, kIcmpV6, 80).GetBytes()), "fe80::1 > fe80::2 ICMPv6");
    EXPECT_EQ(summarize(kWlan, FromHex("0802 0000 020000000001 020000000002 020000000003 0000 424203")),
              "02:00:00:00:00:03 > 02:00:00:00:00:01 WLAN");
    EXPECT_EQ(summarize(kEthernet, Bytes(13)), " >  ");
}

} // namespace
