#include "tests/packetbuilder/protocols/LayerTest.h"

namespace {

class Engine : public KLayerTest {
protected:
    FieldId FieldNamed(Id id, std::string_view name)
    {
        KProtocol& layer = *engine.FindLayer(id);
        size_t ordinal = 0;
        while (ordinal + 1 < layer.GetFieldCount() &&
               std::string_view(Field(id, layer.GetFieldId(ordinal))->GetName().c_str()) != name)
            ++ordinal;
        return layer.GetFieldId(ordinal);
    }
};

} // namespace

TEST_F(Engine, ListsItsProtocolsByLayerAndMapsTheirTokens)
{
    ASSERT_EQ(engine.GetProtocolCount(), 24u);
    const Id first[] = {Id::Wlan, Id::Ethernet, Id::Arp, Id::Rarp, Id::Avtp, Id::Ptp, Id::GeoCnh};
    for (size_t i = 0; i < std::size(first); ++i)
        EXPECT_EQ(engine.GetProtocol(i)->GetId(), first[i]);
    EXPECT_STREQ(engine.GetProtocolNameText(Id{24})->c_str(), "undefined");

    EXPECT_EQ(ProtocolIdToToken(Id::Security), 2456u);
    EXPECT_EQ(ProtocolIdToToken(Id::Dhcp), 0u);
    for (const NIPB::Token token : {2688, 53664, 53739, 53936, 54144})
        EXPECT_EQ(TokenToProtocolId(token), Id::Avtp) << token;
    EXPECT_EQ(TokenToProtocolId(257), Id::None);
}

TEST_F(Engine, LaysOutAFrameAndTellsItsPayloadFromThePadding)
{
    Load(UdpFrame());
    engine.Recalculate();
    engine.Parse(frame.Get());

    EXPECT_EQ(Chain(), (Ids{Id::Ethernet, Id::IPv4, Id::Udp}));
    EXPECT_EQ(PayloadText(), "DATA");
    EXPECT_EQ(engine.GetPayloadLimit(), 1600u - 42);
    EXPECT_EQ(engine.GetLayerAt(34 * 8 - 1)->GetId(), Id::IPv4);
    EXPECT_EQ(engine.GetLayerAt(42 * 8), nullptr);
    EXPECT_STREQ(engine.GetSourceMacText(*frame)->c_str(), "02:00:00:00:00:01");
    EXPECT_EQ(frame->GetProtocolId(), Id::Udp);
    EXPECT_TRUE(frame->IsValid());
    EXPECT_EQ(FrameBytes(), UdpFrame());
    EXPECT_EQ(resizes, 0);
}

TEST_F(Engine, FindsEveryDefaultPacketValidAndLeavesItAlone)
{
    for (const KProtocolTraits& protocol : AllProtocols()) {
        SCOPED_TRACE(protocol.name);
        settings.busProtocol = protocol.id == Id::Wlan ? BusProtocol::Wlan : BusProtocol::Ethernet;
        const Bytes bytes = DefaultPacket(protocol.id);
        Load(bytes);
        engine.Recalculate();
        KProtocol* layer = engine.FindLayer(protocol.id);
        ASSERT_TRUE(layer);
        EXPECT_TRUE(Field(protocol.id, layer->GetFieldId(0)));
        EXPECT_TRUE(frame->IsValid());
        EXPECT_EQ(FrameBytes(), bytes);
    }
    EXPECT_EQ(resizes, 0);
}

TEST_F(Engine, LengthsAndChecksumsFollowThePayloadAndTheFrame)
{
    Load(UdpFrame());
    EXPECT_EQ(engine.SetPayload(Bytes(101, 'x')), 101);
    engine.Recalculate();
    EXPECT_EQ(std::tuple(frame->GetLength(), Word(16), Word(38)), std::tuple(143u, 129u, 109u));
    EXPECT_TRUE(HasRightChecksums());

    engine.SetFrameLength(100);
    engine.Recalculate();
    EXPECT_EQ(PayloadText(), std::string(58, 'x'));
    EXPECT_TRUE(HasRightChecksums());

    for (const uint32_t tooLong : {1559u, 65536u, UINT32_MAX}) {
        engine.SetPayloadLength(0);
        EXPECT_EQ(engine.SetPayloadLength(tooLong), KProtocol::kNoRoom);
        engine.Recalculate();
        EXPECT_EQ(std::tuple(frame->GetLength(), Word(16), Word(38)), std::tuple(1600u, 1586u, 1566u));
    }
}

TEST_F(Engine, ReportsANewPayloadLengthEvenWithinThePadding)
{
    Load(UdpFrame());
    engine.SetPayloadLength(2);
    engine.Recalculate();
    EXPECT_EQ(resizes, 1);
}

TEST_F(Engine, NeverOverwritesWhatIsSwitchedOffInTheFrame)
{
    Bytes wrong = UdpFrame();
    wrong[17] = 200;
    wrong[24] ^= 1;
    wrong[39] = 3;
    wrong[40] ^= 1;
    KFrameData saved;
    saved.SetRawBytes(wrong);
    for (const Id layer : {Id::IPv4, Id::Udp}) {
        saved.SetSwitch(layer, Calculation::Checksum, false);
        saved.SetSwitch(layer, Calculation::Length, false);
    }
    engine.Parse(&saved);
    engine.Recalculate();
    EXPECT_FALSE(engine.IsPayloadLengthAutomatic());
    EXPECT_EQ(engine.SetPayloadLength(10), KProtocol::kRefused);
    engine.Recalculate();
    EXPECT_TRUE(std::ranges::equal(saved.GetRawBytes(), wrong));
    EXPECT_FALSE(saved.IsValid());

    // The switches are the frame's, not the engine's.
    Load(wrong);
    engine.Recalculate();
    EXPECT_TRUE(frame->IsValid());
    EXPECT_TRUE(HasRightChecksums());
}

TEST_F(Engine, AFixedOuterLengthBoundsThePayloadUntilItIsSwitchedOnAgain)
{
    Load(UdpFrame());
    Switch(Id::IPv4, Calculation::Length, false);
    EXPECT_EQ(engine.SetPayloadLength(10), KProtocol::kNoRoom);
    EXPECT_EQ(engine.SetPayloadLength(2), 2);
    engine.Recalculate();
    EXPECT_EQ(std::tuple(Word(16), Word(38)), std::tuple(32u, 10u));

    Write(Id::IPv4, IPv4::kTotalLength, 999);
    EXPECT_FALSE(frame->IsValid());
    Switch(Id::IPv4, Calculation::Length, true);
    EXPECT_EQ(std::tuple(Word(16), Word(38)), std::tuple(46u, 26u));
    EXPECT_TRUE(frame->IsValid());
}

TEST_F(Engine, AFrameShownAgainKeepsWhereItsPayloadsEnded)
{
    // IPv4 tells more than the frame has, and its length is fixed: the segment that is cut short ends where it was cut,
    // and the rest of the frame is padding, as its bytes alone don't tell.
    Load(TcpFrame());
    Switch(Id::IPv4, Calculation::Length, false);
    Write(Id::IPv4, IPv4::kTotalLength, 1500);
    engine.SetFrameLength(100);
    engine.Recalculate();
    ASSERT_EQ(engine.SetPayloadLength(2), 2);
    engine.Recalculate();
    const Bytes settled = FrameBytes();
    const bool valid = frame->IsValid();

    // Shown again as the current frame, and after another.
    resizes = 0;
    engine.Parse(frame.Get());
    const KRef<KFrameData> other = MakeRef<KFrameData>();
    other->SetRawBytes(UdpFrame());
    engine.Parse(other.Get());
    engine.Parse(frame.Get());
    EXPECT_EQ(std::tuple(engine.FindLayer(Id::IPv4)->GetPayloadLength(), engine.GetPayloadLength()),
              std::tuple(22u, 2u));
    EXPECT_EQ(frame->IsValid(), valid);
    // So the next edit writes nothing anew that the user didn't touch, such as a checksum over the padding, and looking
    // at the frame changed nothing that is to be saved.
    engine.Recalculate();
    EXPECT_EQ(FrameBytes(), settled);
    EXPECT_EQ(resizes, 0);
}

TEST_F(Engine, ALengthTypedInTheRawFrameCountsAsOneWrittenInTheOutline)
{
    // The datagram ends before the frame, as in the test before; then its total length is typed over, or written.
    Bytes typed;
    for (const bool inTheRawFrame : {true, false}) {
        Load(TcpFrame());
        Switch(Id::IPv4, Calculation::Length, false);
        Write(Id::IPv4, IPv4::kTotalLength, 1500);
        engine.SetFrameLength(100);
        engine.Recalculate();
        engine.SetPayloadLength(2);
        engine.Recalculate();
        if (inTheRawFrame) {
            Bytes bytes = FrameBytes();
            bytes.resize(frame->GetLength());
            bytes[16] = 0;
            bytes[17] = 48;
            engine.SetFrameBytes(bytes);
            engine.Recalculate();
        } else {
            Write(Id::IPv4, IPv4::kTotalLength, 48);
        }
        engine.Parse(nullptr);
        engine.Parse(frame.Get());
        EXPECT_EQ(std::tuple(engine.FindLayer(Id::IPv4)->GetPayloadLength(), engine.GetPayloadLength()),
                  std::tuple(28u, 8u));
        if (inTheRawFrame)
            typed = FrameBytes();
    }
    EXPECT_EQ(FrameBytes(), typed);
}

TEST_F(Engine, SettlesAPayloadThatAFixedOuterLengthCutsShortInOneRecalculation)
{
    // A vehicle announcement needs 33 bytes, but the frame ends 10 bytes into them, and IPv4 tells more than it has.
    Load(FromHex("ffffffffffff 020000000001 0800  4500 0045 0000 0000 4011 f954 c0a80001 c0a80002"
                 "c000 3458 0031 f483  02fd 0004 00000021  41424344454647483132"));
    Switch(Id::IPv4, Calculation::Length, false);
    engine.SetPayload({});
    engine.Recalculate();
    EXPECT_EQ(std::tuple(frame->GetLength(), Word(16), Word(38), Word(48)), std::tuple(60u, 69u, 26u, 10u));

    const Bytes settled = FrameBytes();
    resizes = 0;
    engine.Recalculate();
    EXPECT_EQ(FrameBytes(), settled);
    EXPECT_EQ(resizes, 0);
}

TEST_F(Engine, SettlesAHeaderAdjustedInAFrameOfTheLeastLengthInOneRecalculation)
{
    // The transport id names a header with addresses: the length field goes, but the frame can't get shorter.
    Load(FromHex("5fffffffffff 024c100030b3 88dc  0300  208088cc00004003802b001428dbbdd49ece555dcc2a87ed708dc8ee"
                 "92a9a344b054028ec92bf723e831a6d7"));
    engine.Recalculate();
    Write(Id::WsmpN, FieldNamed(Id::WsmpN, "TPID"), 1);
    ASSERT_EQ(frame->GetLength(), KFrameData::kMinLength);

    const Bytes settled = FrameBytes();
    const std::vector<Id> chain = Chain();
    resizes = 0;
    engine.Recalculate();
    EXPECT_EQ(FrameBytes(), settled);
    EXPECT_EQ(Chain(), chain);
    EXPECT_EQ(resizes, 0);
}

TEST_F(Engine, MakesRoomForTheLayerThatAnEditNames)
{
    Load(UdpFrame());
    Write(Id::Udp, Udp::kDestinationPort, 67);
    EXPECT_EQ(Chain().back(), Id::Dhcp);
    EXPECT_GE(frame->GetLength(), 42u + 236);
    EXPECT_EQ(Word(38), frame->GetLength() - 34);
    EXPECT_TRUE(HasRightChecksums());

    Load(UdpFrame());
    Write(Id::IPv4, IPv4::kProtocol, 6);
    EXPECT_EQ(Chain().back(), Id::Tcp);
    EXPECT_EQ(std::tuple(frame->GetLength(), Word(16)), std::tuple(60u, 40u));
}

TEST_F(Engine, AFieldThatAppearsGetsBytesOfItsOwnAndTakesThemAlongWhenItGoes)
{
    constexpr size_t kNextHeaderByte = 20;
    const Bytes echo = DefaultPacket(Id::IcmpV6);
    ASSERT_EQ(echo.size(), 62u);
    Load(echo);
    const FieldId nextHeaderId = FieldNamed(Id::IPv6, "Next Header");
    const auto writeNextHeader = [&](bool inTheRawFrame, uint8_t value) {
        if (!inTheRawFrame)
            return void(Write(Id::IPv6, nextHeaderId, value));
        Bytes bytes = FrameBytes();
        bytes[kNextHeaderByte] = value;
        engine.SetFrameBytes(bytes);
        engine.Recalculate();
    };

    for (const bool inTheRawFrame : {false, true}) {
        SCOPED_TRACE(inTheRawFrame ? "in the raw frame" : "in the field");
        Load(echo);
        writeNextHeader(inTheRawFrame, 60);
        EXPECT_EQ(frame->GetLength(), 70u);
        EXPECT_EQ(Slice(54, 8), Bytes(8, 0));
        EXPECT_EQ(Slice(62, 8), Bytes(echo.begin() + 54, echo.end()));
        EXPECT_EQ(Word(18), 16u);
        const Bytes withOptions = FrameBytes();
        resizes = 0;
        engine.Recalculate();
        EXPECT_EQ(FrameBytes(), withOptions);
        EXPECT_EQ(resizes, 0);

        writeNextHeader(inTheRawFrame, 58);
        EXPECT_EQ(FrameBytes(), echo);
        EXPECT_EQ(Chain(), (Ids{Id::Ethernet, Id::IPv6, Id::IcmpV6}));
    }
}

TEST_F(Engine, AnEditThatSwapsAHeadersFieldsLeavesNoStrayBytesAndIsUndoneByItsOpposite)
{
    constexpr size_t kEchoHeaderEnd = 62;
    // Without a payload, the echo's frame is shorter than the least length for a moment when its header has lost the
    // neighbour solicitation's fields and not yet got its own back.
    for (const size_t payload : {0u, 10u}) {
        SCOPED_TRACE(payload);
        Load(DefaultPacket(Id::IcmpV6));
        engine.SetPayload(Bytes(payload, 0xab));
        engine.Recalculate();
        const Bytes echo = FrameBytes();
        ASSERT_EQ(echo.size(), kEchoHeaderEnd + payload);
        const FieldId type = FieldNamed(Id::IcmpV6, "Type");

        // A neighbour solicitation has a reserved word and a 16-byte target address where an echo has its identifier
        // and sequence number.
        Write(Id::IcmpV6, type, 135);
        EXPECT_EQ(frame->GetLength(), 54 + 24 + payload);
        EXPECT_EQ(Word(18), 24 + payload);
        EXPECT_EQ(Slice(54 + 4, 20), Bytes(20, 0));
        EXPECT_EQ(Slice(54 + 24, payload), Bytes(payload, 0xab));

        Write(Id::IcmpV6, type, 128);
        EXPECT_EQ(FrameBytes(), echo);
        EXPECT_EQ(engine.GetPayloadOffset(), kEchoHeaderEnd);
    }
}

TEST_F(Engine, AFieldThatHoldsTypedBytesReadsTheBytesWhereTheyAre)
{
    Load(UdpFrame());
    Bytes bytes = FrameBytes();
    bytes[12] = 0x81;
    bytes[13] = 0x00;
    engine.SetFrameBytes(bytes);
    engine.Recalculate();
    // The tag's control and type are the IPv4 header's first four bytes, and that type names nothing.
    EXPECT_EQ(FrameBytes(), bytes);
    EXPECT_EQ(Chain(), Ids{Id::Ethernet});
}

TEST_F(Engine, TakesPastedBytesAsTheyAre)
{
    Load(TcpFrame());
    Write(Id::Tcp, Tcp::kDataOffset, 8);
    const Bytes withOptions = FrameBytes();

    Load(TcpFrame());
    engine.SetFrameBytes(withOptions);
    engine.Recalculate();
    EXPECT_EQ(FrameBytes(), withOptions);
}

TEST_F(Engine, EndsTheChainWhereAProtocolRepeats)
{
    Load(FromHex("020000000002 020000000001 0800  4500 0034 0001 0000 4004 0000 0a000001 0a000002"
                 "4500 0020 0001 0000 4011 0000 c0a80001 c0a80002  04d2 162e 000c 0000 44415441"));
    engine.Recalculate();
    EXPECT_EQ(Chain(), (Ids{Id::Ethernet, Id::IPv4}));
    EXPECT_EQ(engine.GetPayloadLength(), 32u);
}

TEST_F(Engine, FillsUpAHeaderThatIsCutShort)
{
    settings.automaticChecksum = settings.automaticLength = false;
    Bytes bytes = TcpFrame();
    bytes[46] = 0xF0;
    Load(bytes);
    engine.Recalculate();
    bytes.resize(34 + 60);
    EXPECT_EQ(FrameBytes(), bytes);
}

TEST_F(Engine, ForgetsARemovedFrame)
{
    Load(UdpFrame());
    const KRef<KEntryDescData> checksum = Field(Id::Udp, Udp::kChecksum);
    engine.ForgetFrame(KFrameData());
    EXPECT_EQ(engine.GetLayerCount(), 3u);

    engine.ForgetFrame(*frame);
    frame.Reset();
    engine.Recalculate();
    for (size_t i = 0; i < engine.GetProtocolCount(); ++i)
        EXPECT_EQ(engine.GetProtocol(i)->GetFrame(), nullptr);
    EXPECT_FALSE(checksum->IsValid());
    EXPECT_EQ(engine.SetPayloadLength(1), KProtocol::kRefused);
    EXPECT_EQ(engine.GetPayloadLimit(), 1600u);
}
