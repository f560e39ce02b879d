#include "tests/packetbuilder/protocols/LayerTest.h"

using TableProtocol = KLayerTest;

TEST_F(TableProtocol, WritesOnlyTheFieldsBitsAndClampsTheValue)
{
    settings.automaticChecksum = false;
    const struct {
        Id layer;
        FieldId field;
        uint64_t value;
        size_t offset;
        const char* expected;
    } cases[] = {
        {Id::IPv4, IPv4::kVersion, 16, 14, "f5"},
        {Id::IPv4, IPv4::kDsField, 300, 15, "ff"},
        {Id::IPv4, IPv4::kDscp, 70, 15, "18"},
        {Id::IPv4, IPv4::kEcn, 7, 15, "03"},
        {Id::IPv4, IPv4::kIdentification, 1ull << 32, 18, "ffff"},
        {Id::IPv4, IPv4::kControlFlags, 8, 20, "e0"},
        {Id::IPv4, IPv4::kDontFragment, 1, 20, "40"},
        {Id::IPv4, IPv4::kMoreFragments, 3, 20, "20"},
        {Id::IPv4, IPv4::kFragmentOffset, 9000, 20, "1fff"},
        {Id::IPv4, IPv4::kTimeToLive, 256, 22, "ff"},
        {Id::Tcp, Tcp::kDestinationPort, 70000, 36, "ffff"},
        {Id::Tcp, Tcp::kSequenceNumber, 1ull << 32, 38, "ffffffff"},
        {Id::Tcp, Tcp::kAcknowledgementNumber, 0x80000001, 42, "80000001"},
        {Id::Tcp, Tcp::kReserved, 16, 46, "5f"},
        {Id::Tcp, Tcp::kCwr, 1, 47, "98"},
        {Id::Tcp, Tcp::kAck, 0, 47, "08"},
        {Id::Tcp, Tcp::kFin, 1, 47, "19"},
        {Id::Tcp, Tcp::kUrgentPointer, 0x1234, 52, "1234"},
    };
    for (const auto& [layer, field, value, offset, expected] : cases) {
        Load(TcpFrame());
        EXPECT_TRUE(Write(layer, field, value));
        Bytes bytes = TcpFrame();
        std::ranges::copy(FromHex(expected), bytes.begin() + offset);
        EXPECT_EQ(FrameBytes(), bytes) << expected;
    }
    EXPECT_FALSE(Write(Id::IPv4, 5, 0));
    EXPECT_FALSE(Write(Id::Tcp, 28, 0));
}

TEST_F(TableProtocol, ShowsItsFields)
{
    Load(TcpFrame());
    Write(Id::Tcp, Tcp::kSequenceNumber, 0xFFFFFFFE);
    Choose(Id::IPv4, IPv4::kDontFragment, "Don't Fragment (1)");
    KOMIPAddressField address({10, 0, 0, 200});
    engine.FindLayer(Id::IPv4)->WriteField(IPv4::kSource, address);
    engine.Recalculate();

    EXPECT_EQ(ValueText(Id::Tcp, Tcp::kSequenceNumber), "4294967294");
    EXPECT_EQ(ValueText(Id::Tcp, Tcp::kAck), "...1 ....");
    EXPECT_EQ(ValueText(Id::IPv4, IPv4::kDontFragment), ".1.");
    EXPECT_EQ(ValueText(Id::IPv4, IPv4::kSource), address.ToText().c_str());
    EXPECT_STREQ(Field(Id::IPv4, IPv4::kFragmentOffset)->GetPositionText(112).c_str(), "[20/2]");
    EXPECT_TRUE(Field(Id::Tcp, Tcp::kChecksum)->GetFlags().commitAtOnce);
    Switch(Id::Tcp, Calculation::Checksum, false);
    EXPECT_FALSE(Field(Id::Tcp, Tcp::kChecksum)->GetFlags().commitAtOnce);

    const auto pseudo = engine.FindLayer(Id::Tcp)->BuildPseudoHeader();
    ASSERT_TRUE(pseudo);
    EXPECT_EQ(std::tuple(pseudo->source, pseudo->protocol, pseudo->length), std::tuple(address.GetBytes(), 6, 26));
    EXPECT_TRUE(HasRightChecksums());
}

TEST_F(TableProtocol, SaysWhatIsWrongWithAValue)
{
    settings.automaticChecksum = settings.automaticLength = false;
    const struct {
        Id layer;
        FieldId field;
        uint64_t value;
        bool valid;
        const char* meaning;
    } cases[] = {
        {Id::IPv4, IPv4::kVersion, 6, false, "Version information (4 Bit) IPv6 - should be IPv4 (4)"},
        {Id::IPv4, IPv4::kVersion, 5, false, "Version information (4 Bit) - should be IPv4 (4)"},
        {Id::IPv4, IPv4::kHeaderLength, 3, false,
         "Internet Header Length (4 Bit) = 12 Byte ( should be at least 5 ( 20 Byte ))"},
        {Id::IPv4, IPv4::kTotalLength, 47, false,
         "Total Length Field [Byte] ( should be max. 46 bytes, or packet is too small)"},
        {Id::IPv4, IPv4::kTotalLength, 19, false, "Total Length Field [Byte] ( should be at least 20 bytes )"},
        {Id::IPv4, IPv4::kChecksum, 0, false, "IP Header Checksum ( should be: 0xF978 )"},
        {Id::Udp, Udp::kLength, 13, false,
         "Length of UDP header and data [Byte] ( should be max. 12 bytes, or packet is too small )"},
        {Id::Udp, Udp::kChecksum, 0, true, "UDP Header Checksum ( None, would be: 0xCAFF )"},
        {Id::Udp, Udp::kChecksum, 0xCAFF, true, "UDP Header Checksum [Checksum is correct]"},
        {Id::Tcp, Tcp::kDataOffset, 4, false, "Data Offset (4 Bit) = 16 Byte ( should be at least 5 ( 20 Byte ))"},
        {Id::Tcp, Tcp::kChecksum, 0, false, "TCP Checksum ( should be: 0x49CC )"},
    };
    for (const auto& [layer, field, value, valid, meaning] : cases) {
        Load(layer == Id::Tcp ? TcpFrame() : UdpFrame());
        Write(layer, field, value);
        EXPECT_EQ(Meaning(layer, field), meaning);
        EXPECT_EQ(Field(layer, field)->IsValid(), valid) << meaning;
        EXPECT_EQ(frame->IsValid(), valid) << meaning;
        EXPECT_EQ(frame->GetLength(), 60u) << meaning;
    }
}

TEST_F(TableProtocol, OptionsComeAndGoWithoutTouchingThePayload)
{
    for (const auto& [bytes, layer, words, option] :
         {std::tuple<Bytes, Id, FieldId, FieldId>{UdpFrame(), Id::IPv4, IPv4::kHeaderLength, IPv4::kFirstOption},
          {TcpFrame(), Id::Tcp, Tcp::kDataOffset, Tcp::kFirstOption}}) {
        Load(bytes);
        const std::string payload = PayloadText();
        Write(layer, words, 15);
        Write(layer, option + 9, 0x94040000);
        EXPECT_STREQ(Field(layer, option + 9)->GetName().c_str(), "Options Byte 37..40");
        EXPECT_EQ(ValueText(layer, option + 9), "2483290112");
        EXPECT_EQ(frame->GetLength(), 100u);
        EXPECT_EQ(PayloadText(), payload);
        EXPECT_TRUE(HasRightChecksums());
        const Bytes withOptions = FrameBytes();

        Write(layer, words, 5);
        EXPECT_FALSE(Field(layer, option));
        EXPECT_EQ(FrameBytes(), bytes);
        Write(layer, words, 15);
        EXPECT_EQ(FrameBytes(), withOptions);
    }
}

TEST_F(TableProtocol, OptionsMoveTheLayerAboveAlsoAfterItsLengthAndChecksumWereRewritten)
{
    Load(UdpFrame());
    engine.SetPayload(Bytes(101, 'x'));
    engine.Recalculate();
    const Bytes udp = Slice(34, 8 + 101);
    Write(Id::IPv4, IPv4::kHeaderLength, 7);
    EXPECT_EQ(frame->GetLength(), 14u + 28 + 8 + 101);
    EXPECT_EQ(Slice(34, 8), Bytes(8, 0));
    EXPECT_EQ(Slice(42, 8 + 101), udp);
}

TEST_F(TableProtocol, AnAutomaticLengthFieldResizesTheFrameAsFarAsItCan)
{
    const struct {
        Id layer;
        FieldId field;
        uint64_t value;
        uint32_t frameLength, udpLength;
    } cases[] = {
        {Id::IPv4, IPv4::kTotalLength, 100, 114, 80}, {Id::IPv4, IPv4::kTotalLength, 65535, 1600, 1566},
        {Id::IPv4, IPv4::kTotalLength, 3, 60, 8},     {Id::Udp, Udp::kLength, 100, 134, 100},
        {Id::Udp, Udp::kLength, 70000, 1600, 1566},   {Id::Udp, Udp::kLength, 3, 60, 8},
    };
    for (const auto& [layer, field, value, frameLength, udpLength] : cases) {
        Load(UdpFrame());
        Write(layer, field, value);
        EXPECT_EQ(std::tuple(frame->GetLength(), Word(16), Word(38)),
                  std::tuple(frameLength, udpLength + 20, udpLength));
        EXPECT_TRUE(frame->IsValid()) << value;
    }
}
