#include "host/packetlib/engine/Field.h"
#include "tests/host/packetlib/support/Samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>

using namespace NIPB;
using namespace NIPB::NToken;
using NPacketLib::KFieldTable;
using NPacketLib::PacketLibrary;
using NPacketLib::ProtocolConstants;

namespace {

const IFieldDefinition& DefinitionOf(Token token)
{
    const IFieldDefinition* definition = nullptr;
    EXPECT_EQ(ProtocolConstants().GetFieldDefinition(token, &definition), Result::Ok);
    return *definition;
}

/// The bits in which two packets differ, counted as the field's table counts them.
std::vector<size_t> DifferingBits(const Bytes& a, const Bytes& b, bool lowestFirst)
{
    std::vector<size_t> bits;
    for (size_t i = 0; i < a.size() * 8; ++i) {
        if ((a[i / 8] ^ b[i / 8]) >> (lowestFirst ? i % 8 : 7 - i % 8) & 1)
            bits.push_back(i);
    }
    return bits;
}

/// Over a background of zeros and one of ones, since a stray bit shows on only one of them.
void CheckNumber(const NPacketLib::Field& field, bool lowestFirst)
{
    const uint64_t max = NPacketLib::LowBits(field.bits.length);
    for (const bool ones : {false, true}) {
        const Bytes background(field.bits.EndByte() + 2, ones ? 0xFF : 0x00);
        const KTestPacket packet(kEthernet, background);
        FieldInfo info = KTestPacket::Default(kEthernet, kEthernet, 60).Field(kEthernet, kEthernetType);
        info = {field.token,
                0,
                info.protocol,
                packet.Get(),
                static_cast<uint32_t>(field.bits.offset + 8),
                static_cast<uint32_t>(field.bits.length)};

        const uint64_t pattern = 0x0123456789ABCDEF & max;
        ASSERT_EQ(WriteNumber(info, pattern), Result::Ok);
        EXPECT_EQ(ReadNumber(info), pattern);

        ASSERT_EQ(WriteNumber(info, ones ? 0 : max), Result::Ok);
        const auto changed = DifferingBits(background, packet.GetBytes(), lowestFirst);
        ASSERT_EQ(changed.size(), info.bitLength);
        EXPECT_EQ(changed.front(), info.bitOffset);
        EXPECT_EQ(changed.back(), info.bitOffset + info.bitLength - 1);
    }
}

TEST(Fields, WritingANumberChangesItsOwnBitsOnlyAndReadsBack)
{
    using enum NPacketLib::Form;
    for (const KFieldTable* table : KFieldTable::All()) {
        for (const NPacketLib::Field& field : table->Fields()) {
            const FieldKind kind = DefinitionOf(field.token).GetKind();
            if ((kind != FieldKind::Number && kind != FieldKind::BitField) || field.bits.length == NPacketLib::kRest)
                continue;
            SCOPED_TRACE(field.name);
            EXPECT_LE(field.bits.length, kind == FieldKind::Number ? 64u : 32u);
            CheckNumber(field,
                        field.form == LittleNumber || field.form == LittleBitField || field.form == MirroredBitField);
        }
    }
}

TEST(Fields, HaveTokensOfTheirOwnAndValueTablesThatFit)
{
    struct Sink final : IValueTableDefinition {
        Result AddValue(const ValueRecord* record) override
        {
            EXPECT_TRUE(record->size == 1 || record->size == 2 || record->size == 4);
            values.push_back(std::bit_cast<uint32_t>(record->value));
            return Result::Ok;
        }
        std::vector<uint32_t> values;
    };

    std::set<Token> tokens;
    for (const KFieldTable* table : KFieldTable::All()) {
        for (const NPacketLib::Field& field : table->Fields()) {
            SCOPED_TRACE(field.name);
            EXPECT_TRUE(tokens.insert(field.token).second);
            char name[kFieldNameSize];
            ASSERT_EQ(DefinitionOf(field.token).GetName(name, sizeof name), Result::Ok);
            EXPECT_STREQ(name, field.name);

            Sink sink;
            ASSERT_EQ(DefinitionOf(field.token).EnumerateValues(nullptr, &sink), Result::Ok);
            EXPECT_EQ(std::ranges::adjacent_find(sink.values, std::greater_equal()), sink.values.end());
            if (!sink.values.empty() && field.bits.length != NPacketLib::kRest) {
                EXPECT_LE(sink.values.back(), NPacketLib::LowBits(field.bits.length));
            }
        }
    }
}

TEST(Fields, OfASoundPacketFollowEachOtherWithoutOverlapOrWarning)
{
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        const KTestPacket packet = sample.Build();
        EXPECT_EQ(packet.Warnings(), "");
        for (const Token protocol : packet.Layers()) {
            // Where the next field of each depth may start.
            std::vector<uint32_t> starts;
            for (const InspectedField& field : packet.Inspect(protocol)) {
                if (field.kind == FieldKind::Header || field.kind == FieldKind::Data)
                    continue;
                starts.resize(field.depth + 1);
                EXPECT_GE(field.info.bitOffset, starts.back()) << field.label;
                starts.back() = field.info.bitOffset + field.info.bitLength;
            }
        }
    }
}

TEST(Fields, WithFixedTokensLieWhereTheirCallersExpect)
{
    struct Case {
        Token link, protocol, field;
        uint32_t bitOffset, bitLength;
    };
    const Case cases[] = {
        {kEthernet, kEthernet, kEthernetDestination, 0, 48},
        {kEthernet, kEthernet, kEthernetSource, 48, 48},
        {kEthernet, kEthernet, kEthernetData, 112, 368},
        {kEthernet, kArp, kArpSenderIp, 224, 32},
        {kEthernet, kRarp, kRarpTargetMac, 256, 48},
        {kEthernet, kIPv4, kIPv4Checksum, 192, 16},
        {kEthernet, kIPv6, kIPv6PayloadLength, 144, 16},
        {kEthernet, kDhcp, kDhcpHeader, 336, 1920},
        {kEthernet, kDoIp, kHeader, 336, 64},
        {kEthernet, kAvtp, kAvtpHeader, 112, 192},
        {kEthernet, kAvtp, kAvtpStreamDataLength, 272, 16},
        {kWlan, kWlan, kWlanHeader, 0, 256},
        {kWlan, kWlan, kWlanAddress3, 128, 48},
        {kWlan, kGeoBh, kGeoBhNextHeader, 260, 4},
        {kWlan, kGeoCh, kGeoChHeaderType, 296, 4},
        {kWlan, kWsmp, kWsmpElementId, 272, 8},
    };
    for (const Case& test : cases) {
        const FieldInfo info = KTestPacket::Default(test.link, test.protocol, 60).Field(test.protocol, test.field);
        EXPECT_EQ(std::pair(info.bitOffset, info.bitLength), std::pair(test.bitOffset, test.bitLength)) << test.field;
    }
}

TEST(Fields, ShowTheirValuesAndWhatTheyMean)
{
    struct Case {
        Token protocol;
        const char *label, *bytes, *text, *meaning;
    };
    const Case cases[] = {
        {kEthernet, "Type", "0800", "2048", "IPv4 (0x0800)"},
        {kEthernet, "Type", "1234", "4660", "0x1234"},
        {kEthernet, "Destination", "01005e0000fb", "01:00:5e:00:00:fb", "Multicast"},
        {kIPv4, "Protocol", "c8", "200", "Unknown"},
        {kIPv4, "Time to Live", "40", "64", "64"},
        {kIPv4, "Source", "0a00ff01", "10.0.255.1", "10.0.255.1"},
        {kIPv6, "Source", "2001 0db8 0000 0000 0001 0000 0000 0001", "2001:db8::1:0:0:1", "2001:db8::1:0:0:1"},
        {kIPv6, "Source", "0001 0000 0002 0003 0004 0005 0000 0000", "1:0:2:3:4:5::", "1:0:2:3:4:5::"},
        {kIPv6, "Source", "00", "::", "::"},
        {kGeoEh, "Longitude", "fa86ccb7", "4203138231", "-9.1829065 degrees"},
        {kPtp, "Correction", "ffffffffffff8000", "18446744073709518848", "-0.5 ns"},
        {kDhcp, "Server Host Name", "656375", "ecu", "ecu"},
        {kWsmp, "PSID", "20", "32", "PSID 32: Vehicle safety and awareness"},
    };
    for (const Case& test : cases) {
        const KTestPacket packet = KTestPacket::Default(kEthernet, test.protocol, 300);
        ASSERT_EQ(WriteBytes(packet.Find(test.protocol, test.label).info, FromHex(test.bytes)), Result::Ok);
        const InspectedField field = packet.Find(test.protocol, test.label);
        EXPECT_EQ(field.text, test.text);
        EXPECT_EQ(field.meaning, test.meaning);
    }
}

TEST(Constants, GiveTheEtherTypeOfAProtocolThatHasOne)
{
    uint16_t type = 1;
    EXPECT_NE(ProtocolConstants().GetEtherType(kUdp, &type), Result::Ok);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(ProtocolConstants().GetEtherType(kIPv4, &type), Result::Ok);
    EXPECT_EQ(type, 0x0800);
}

TEST(Coder, ForTextCutsWhatIsTooLongAndReadsUpToTheFirstZero)
{
    const KTestPacket packet = KTestPacket::Default(kEthernet, kDoIp, 70);
    ASSERT_EQ(WriteNumber(packet.Field(kDoIp, kDoIpPayloadType), 3), Result::Ok);
    const FieldInfo vin = packet.Find(kDoIp, "VIN").info;
    ICoder* coder = nullptr;
    ASSERT_EQ(PacketLibrary().GetCoder(CoderKind::Text, &coder), Result::Ok);

    const std::pair<std::string, std::string> cases[] = {{"ABCDEFGH123456789XYZ", "ABCDEFGH123456789"}, {"AB", "AB"}};
    for (const auto& [written, expected] : cases) {
        ASSERT_EQ(coder->Write(&vin, nullptr, CoderMode::Raw, written.size(), written.data()), Result::Ok);
        char text[32];
        uint32_t count = 0;
        ASSERT_EQ(coder->Read(&vin, nullptr, CoderMode::Raw, sizeof text, text, &count), Result::Ok);
        EXPECT_EQ(std::string(text, count), expected);
        EXPECT_EQ(packet.GetBytes()[(vin.bitOffset + vin.bitLength) / 8], 0);
    }
}

TEST(Coder, TakesTheLeadingBytesAndRefusesWhatDoesNotFit)
{
    const KTestPacket packet = KTestPacket::Default(kEthernet, kIPv6, 60);
    ASSERT_EQ(WriteBytes(packet.Field(kEthernet, kEthernetSource), FromHex("0102030405060708")), Result::Ok);
    const Bytes bytes = packet.GetBytes();
    EXPECT_EQ(Bytes(&bytes[6], &bytes[14]), FromHex("010203040506 86dd"));

    const FieldInfo length = packet.Field(kIPv6, kIPv6PayloadLength);
    EXPECT_EQ(WriteNumber(length, 0x10000), Result::Failure);
    EXPECT_EQ(WriteNumber(packet.Field(kIPv6, kIPv6Source), 1), Result::Failure);
    EXPECT_EQ(WriteBytes(packet.Find(kIPv6, "Flow Label").info, FromHex("ffffff")), Result::Failure);
    EXPECT_EQ(packet.GetBytes(), bytes);

    const FieldInfo data = packet.Field(kIPv6, kIPv6Data);
    ASSERT_EQ(WriteBytes(data, FromHex("ffffffffffff")), Result::Ok);
    EXPECT_EQ(ReadNumber(data), 0u);

    ASSERT_EQ(packet.Get()->SetLength(19), Result::Ok);
    EXPECT_EQ(WriteNumber(length, 1), Result::Failure);
}

TEST(Coder, GivesTheWlanFlagsWithTheFirstAsTheHighest)
{
    const KTestPacket packet(kWlan, FromHex("0801 0000 020000000001 020000000002 020000000003 0000 424203"));
    EXPECT_EQ(ReadNumber(packet.Field(kWlan, kWlanFlags)), kWlanToDs);
}

TEST(Coder, KeepsTheWidthOfAResizedPsidOrLength)
{
    struct Case {
        Token field;
        int size;
        uint64_t written, read;
        const char* transportHeader;
    };
    const Case cases[] = {
        {kWsmpTPsid, 2, 0x8003, 0x8003, "8003 02"},     {kWsmpTPsid, 2, 128, 0x8000, "8000 02"},
        {kWsmpTPsid, 3, 0x4080, 0xC00000, "c00000 02"}, {kWsmpTPsid, 4, 0xEFFFFFFF, 0xEFFFFFFF, "efffffff 02"},
        {kWsmpTLength, 2, 200, 200, "7f 80c8"},         {kWsmpTLength, 2, 0x80C8, 200, "7f 80c8"},
    };
    for (const Case& test : cases) {
        const KTestPacket packet(kEthernet, FromHex("ffffffffffff 020000000001 88dc 0300 7f02 abcd"));
        FieldInfo field = packet.Field(kWsmpT, test.field);
        ASSERT_EQ(PacketLibrary().SetFieldLength(&field, test.size * 8, &field), Result::Ok);
        EXPECT_EQ(packet.Field(kWsmpT, test.field).bitLength, field.bitLength);
        ASSERT_EQ(WriteNumber(field, test.written), Result::Ok);
        EXPECT_EQ(ReadNumber(field), test.read);
        const Bytes bytes = packet.GetBytes();
        EXPECT_EQ(Bytes(bytes.begin() + 16, bytes.end()), FromHex(std::string(test.transportHeader) + "abcd"));
    }
}

} // namespace
