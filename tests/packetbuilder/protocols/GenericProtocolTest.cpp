#include "packetbuilder/protocols/base/TokenCollector.h"
#include "packetbuilder/protocols/fields/DescriptorMakers.h"
#include "packetbuilder/protocols/layers/ThinProtocols.h"
#include "tests/packetbuilder/protocols/LayerTest.h"

using GenericProtocol = KLayerTest;
using NIPB::Result;

namespace {

/// All that the outline shows of the fields.
std::string Dump(const KOMMutableArray<KEntryDescData>& fields)
{
    std::string text;
    for (const KEntryDescData* field : fields) {
        text +=
            FormatText("%s = %s %s %s, %d, %u choices {", field->GetName().c_str(), field->GetValue().ToText().c_str(),
                       field->GetPositionText(0).c_str(), field->GetInterpretationText().c_str(), field->IsValid(),
                       static_cast<unsigned>(field->GetDropList().Count()));
        text += Dump(field->GetChildren()) + "}\n";
    }
    return text;
}

void WriteBack(KProtocol& layer, const KOMMutableArray<KEntryDescData>& fields)
{
    for (KEntryDescData* field : fields) {
        EXPECT_TRUE(field->GetValue().FromText(field->GetValue().ToText().c_str()));
        EXPECT_TRUE(layer.WriteField(field->GetFieldId(), field->GetValue())) << field->GetName().c_str();
        WriteBack(layer, field->GetChildren());
    }
}

} // namespace

TEST_F(GenericProtocol, EveryFieldWritesBackWhatItShows)
{
    settings.automaticChecksum = settings.automaticLength = false;
    for (const KProtocolTraits& protocol : AllProtocols()) {
        settings.busProtocol = protocol.id == Id::Wlan ? BusProtocol::Wlan : BusProtocol::Ethernet;
        const Bytes bytes = DefaultPacket(protocol.id);
        Load(bytes);
        KEntryDescDataList fields;
        fields.Rebuild(engine.FindLayer(protocol.id));
        WriteBack(*engine.FindLayer(protocol.id), fields);
        EXPECT_EQ(FrameBytes(), bytes) << protocol.name;
    }
}

TEST_F(GenericProtocol, AKeptDescriptorListShowsWhatANewOneWould)
{
    // Whichever byte tells a protocol's variants apart, this passes through them.
    for (const Id id : {Id::Ptp, Id::Avtp, Id::IcmpV4, Id::IPv6, Id::GeoEh}) {
        const Bytes bytes = DefaultPacket(id);
        KEntryDescDataList kept;
        for (size_t offset = 14; offset < 36; ++offset) {
            for (const uint8_t byte : {0x03, 0x0B, 0x2C, 0x40, 0xFA}) {
                Bytes variant = bytes;
                variant[offset] = byte;
                Load(variant);
                if (KProtocol* layer = engine.FindLayer(id)) {
                    KEntryDescDataList fresh;
                    fresh.Rebuild(layer);
                    kept.Rebuild(layer);
                    ASSERT_EQ(Dump(kept), Dump(fresh));
                }
            }
        }
    }
}

TEST_F(GenericProtocol, AFieldKeepsItsDescriptorAndIsReadAgainOnlyWhenItMayHaveChanged)
{
    Load(DefaultPacket(Id::Arp));
    const KRef<KEntryDescData> address = Field(Id::Arp, NToken::kArpSenderIp);
    address->GetValue().FromText("9.9.9.9");
    frame->ClearModified();
    EXPECT_EQ(Field(Id::Arp, NToken::kArpSenderIp)->GetValue().GetInt(), 0x09090909);

    Bytes other = DefaultPacket(Id::Arp);
    std::ranges::fill_n(other.begin() + 28, 4, 7);
    Load(other);
    frame->ClearModified();
    EXPECT_EQ(address, Field(Id::Arp, NToken::kArpSenderIp));
    EXPECT_EQ(address->GetValue().GetInt(), 0x07070707);
}

TEST_F(GenericProtocol, SetsAFieldOfAFrameThatItHasNeverSeen)
{
    KFrameData arp;
    arp.SetRawBytes(DefaultPacket(Id::Arp));
    const Bytes address = {10, 1, 2, 3};
    EXPECT_EQ(KProtocolARP(*this).SetFieldByToken(arp, NToken::kArpTargetIp, NIPB::CoderMode::Raw, address),
              Result::Ok);
    EXPECT_TRUE(std::ranges::equal(arp.GetRawBytes().subspan(38, 4), address));
    EXPECT_EQ(KProtocolBTP(*this).SetFieldByToken(arp, NToken::kBtpSourcePort, 1), Result::Failure);

    KFrameData dhcp;
    KProtocolDHCP(*this).CreateDefaultPacket(dhcp);
    EXPECT_TRUE(std::ranges::equal(dhcp.GetRawBytes().subspan(278), FromHex("63825363")));
}

TEST_F(GenericProtocol, AWriteKeepsWhatAnotherLayerHasJustWritten)
{
    Load(UdpFrame());
    KOMNumber port(0x1122);
    engine.FindLayer(Id::Udp)->WriteField(Udp::kSourcePort, port);
    Write(Id::Ethernet, NToken::kEthernetType, 0x0800);
    EXPECT_EQ(Word(34), 0x1122u);
}

TEST_F(GenericProtocol, IcmpChecksumsFollowTheirSwitch)
{
    for (const auto& [id, field] :
         {std::pair{Id::IcmpV4, NToken::kIcmpV4Checksum}, {Id::IcmpV6, NToken::kIcmpV6Checksum}}) {
        const Bytes bytes = DefaultPacket(id);
        Load(bytes);
        Write(id, field, 0x1234);
        EXPECT_EQ(FrameBytes(), bytes);

        Switch(id, Calculation::Checksum, false);
        Write(id, field, 0x1234);
        EXPECT_EQ(ValueText(id, field), "4660");
        EXPECT_FALSE(Field(id, field)->IsValid());
        EXPECT_FALSE(frame->IsValid());
    }
}

TEST_F(GenericProtocol, LengthFieldsResizeTheFrameOnlyWhileAutomatic)
{
    const Bytes hopByHop =
        FromHex("020000000002 020000000001 86dd  6000 0000 0008 00 40" + std::string(64, '1') + "3b00 0104 00000000");
    const Bytes audio = FromHex("020000000002 020000000001 22f0  0281" + std::string(36, '0') + "0004");
    const std::tuple<Bytes, Id, FieldId, uint32_t> cases[] = {
        {DefaultPacket(Id::IPv6), Id::IPv6, NToken::kIPv6PayloadLength, 54},
        {hopByHop, Id::IPv6, NToken::kIPv6PayloadLength, 54},
        {DefaultPacket(Id::DoIp), Id::DoIp, NToken::kDoIpPayloadLength, 50},
        {audio, Id::Avtp, NToken::kAvtpStreamDataLength, 38},
    };
    for (const auto& [bytes, id, field, uncounted] : cases) {
        SCOPED_TRACE(FindProtocolTraits(id)->name);
        Load(bytes);
        engine.Recalculate();
        EXPECT_EQ(Slice(0, bytes.size()), bytes);

        Write(id, field, 100);
        EXPECT_EQ(frame->GetLength(), uncounted + 100);
        Write(id, field, UINT64_MAX);
        EXPECT_EQ(frame->GetLength(), 1600u);
        EXPECT_EQ(ValueText(id, field), std::to_string(1600 - uncounted));
        engine.SetFrameLength(200);
        engine.Recalculate();
        EXPECT_EQ(ValueText(id, field), std::to_string(200 - uncounted));

        Switch(id, Calculation::Length, false);
        Write(id, field, 999);
        engine.SetPayloadLength(5);
        engine.Recalculate();
        EXPECT_EQ(frame->GetLength(), 200u);
        EXPECT_EQ(ValueText(id, field), "999");
        EXPECT_FALSE(frame->IsValid());
    }
}

TEST_F(GenericProtocol, ADoIpPayloadIsAsLongAsItsTypeNeeds)
{
    Load(DefaultPacket(Id::DoIp));
    const std::tuple<uint32_t, uint32_t, uint32_t> steps[] = {{2, 0x0004, 33}, {2, 0x0005, 11}, {1, 0x0005, 12},
                                                              {2, 0x1234, 12}, {2, 0x0001, 0},  {2, 0x8001, 4}};
    // Another unknown type each time, so that no version written back takes the frame back to an earlier step.
    uint32_t unknown = 0x1234;
    for (const auto& [version, type, length] : steps) {
        Write(Id::DoIp, NToken::kDoIpPayloadType, unknown++);
        Write(Id::DoIp, NToken::kDoIpVersion, version);
        Write(Id::DoIp, NToken::kDoIpPayloadType, type);
        EXPECT_EQ(std::tuple(Word(48), Word(38)), std::tuple(length, length + 16)) << type;
        EXPECT_TRUE(HasRightChecksums());
    }
    Write(Id::DoIp, NToken::kDoIpPayloadLength, 1);
    EXPECT_EQ(Word(48), 4u);
    engine.SetPayload(Bytes(20, 'x'));
    Write(Id::DoIp, NToken::kDoIpPayloadType, 0x8001);
    EXPECT_EQ(PayloadText(), std::string(20, 'x'));

    // Without automatic length the type still tells its length, but the frame stays, and so does a length that the
    // user then types.
    Switch(Id::DoIp, Calculation::Length, false);
    Write(Id::DoIp, NToken::kDoIpPayloadType, 0x0004);
    EXPECT_EQ(std::tuple(frame->GetLength(), Word(38), Word(48)), std::tuple(70u, 36u, 33u));
    EXPECT_FALSE(frame->IsValid());
    Write(Id::DoIp, NToken::kDoIpPayloadLength, 7);
    Write(Id::DoIp, NToken::kDoIpPayloadType, 0x0004);
    EXPECT_EQ(std::tuple(frame->GetLength(), Word(38), Word(48)), std::tuple(70u, 36u, 7u));
}

TEST_F(GenericProtocol, APsidTakesTheBytesThatItsValueNeeds)
{
    for (const auto& [id, field] : {std::pair{Id::Wsmp, NToken::kWsmpPsid}, {Id::WsmpT, NToken::kWsmpTPsid}}) {
        Load(DefaultPacket(id));
        engine.SetPayload(Bytes(50, 'x'));
        const std::pair<uint32_t, const char*> steps[] = {
            {0xEFFFFFFF, "efffffff"}, {0xC00001, "c00001"}, {0x8003, "8003"}, {0x4080, "c00000"},
            {0x204080, "e0000000"},   {128, "8000"},        {127, "7f"}};
        for (const auto& [psid, wire] : steps) {
            EXPECT_TRUE(Write(id, field, psid));
            const KEntryDescData* shown = Field(id, field);
            const size_t offset = (engine.FindLayer(id)->GetBitOffset() + shown->GetBitPosition()) / 8;
            EXPECT_EQ(Slice(offset, shown->GetByteCount()), FromHex(wire));
            EXPECT_EQ(PayloadText(), std::string(50, 'x'));
        }
        const Bytes before = FrameBytes();
        EXPECT_FALSE(Write(id, field, 0xF0000000));
        EXPECT_EQ(FrameBytes(), before);
    }
    EXPECT_TRUE(Write(Id::WsmpT, NToken::kWsmpTLength, 128));
    EXPECT_EQ(Field(Id::WsmpT, NToken::kWsmpTLength)->GetByteCount(), 2u);
    EXPECT_FALSE(Write(Id::WsmpT, NToken::kWsmpTLength, 49152));
}

TEST_F(GenericProtocol, WsmpControlBytesComeAndGoWithoutTouchingThePayload)
{
    Load(DefaultPacket(Id::Wsmp));
    engine.SetPayload(Bytes(50, 0xFF));
    const size_t chain = engine.GetPayloadOffset();
    const std::tuple<FieldId, uint32_t, const char*> steps[] = {
        {NToken::kWsmpElementId, 129, "00"},       {NToken::kWsmpElementId, 129, "00"},
        {NToken::kWsmpControl1More, 1, "80 00"},   {NToken::kWsmpControl1More, 0, "00"},
        {NToken::kWsmpControl1More, 1, "80 00"},   {NToken::kWsmpControl2More, 1, "80 80 00"},
        {NToken::kWsmpControl3, 5, "80 80 05"},    {NToken::kWsmpElementId, 128, ""},
        {NToken::kWsmpElementId, 129, "80 80 05"}, {NToken::kWsmpControl2More, 0, "80 00"},
    };
    for (const auto& [field, value, control] : steps) {
        EXPECT_TRUE(Write(Id::Wsmp, field, value));
        EXPECT_EQ(Slice(chain, engine.GetPayloadOffset() - chain), FromHex(control));
        EXPECT_EQ(PayloadText(), std::string(50, '\xFF')) << control;
    }
}

TEST_F(GenericProtocol, TheCollectorKeepsAFieldsFirstEntryAndFormatsWarnings)
{
    KHostPacket packet(GetPacketLibrary(), NToken::kEthernet);
    packet.SetBytes(UdpFrame());
    KTokenEntry root;
    KTokenCollector collector(&root, packet, NToken::kEthernet, *GetProtocolConstants());
    EXPECT_EQ(collector.VisitToken(NToken::kEthernetType), Result::Failure);
    collector.VisitToken(NToken::kEthernet);
    EXPECT_EQ(collector.VisitToken(NToken::kEthernetHeader), Result::Failure);

    for (int visit = 0; visit < 2; ++visit) {
        NIPB::IFormatter* formatter = nullptr;
        collector.VisitToken(NToken::kEthernetType);
        ASSERT_EQ(collector.GetFormatter(NIPB::TextMode::Warning, &formatter), Result::Ok);
        formatter->FormatNumber(7, 1, 10);
        formatter->FormatNumberBits(255, 9, 16);
        formatter->FormatNumber(255, 7, 16);
        EXPECT_EQ(collector.LeaveToken(), Result::Ok);
    }
    EXPECT_EQ(collector.LeaveToken(), Result::Failure);

    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_STREQ(root.children[0].warning.c_str(), "0070x00FFFF");
    EXPECT_FALSE(root.children[0].isValid);
    EXPECT_TRUE(root.children[0].valueTable.at(0x0800).View().ends_with(" (0x0800)"));
}

TEST(FieldDescriptor, TakesTheNumberOfADropListEntryOrOfATypedText)
{
    const KFieldHeading heading{"Type", "", {1, 0, 32}};
    for (const auto& field : {MakeBitFieldDescriptor(heading, 32, 0), MakeInterpretedNumberDescriptor(heading)}) {
        field->GetDropList().AddComboEntry(10, "Ten (10)");
        field->GetDropList().AddComboEntry(11, "802.11 (11)");
        const std::pair<const char*, uint32_t> cases[] = {
            {"Ten (10)", 10}, {"802.11 (11)", 11}, {"0x80000002", 0x80000002}};
        for (const auto& [text, number] : cases) {
            field->SetValueFrom(KOMString(text));
            EXPECT_EQ(static_cast<uint32_t>(field->GetValue().GetInt()), number) << text;
        }
    }
}
