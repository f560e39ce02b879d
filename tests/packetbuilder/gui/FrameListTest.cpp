#include "tests/packetbuilder/gui/ViewTest.h"

namespace {

class FrameList : public KViewTest {
protected:
    Texts Descriptions()
    {
        Texts texts;
        for (const KFrameData* frame : Block().GetFrames())
            texts.emplace_back(frame->GetDescription());
        return texts;
    }

    /// To the upper edge of that row.
    void DragRow(int from, int before)
    {
        const KRect first = *List().GetRowRect(0);
        Drag(List(), List().GetRowRect(from)->Center(), KPoint(40, first.top + before * first.Height() + 1));
    }
};

TEST_F(FrameList, EveryMenuCommandAddsItsKindAndShowsIt)
{
    const std::pair<UINT, ProtocolId> ethernet[] = {
        {IDC_ADD_PACKET, ProtocolId::Ethernet}, {IDM_ADD_ETHERNET, ProtocolId::Ethernet},
        {IDM_ADD_IPV4, ProtocolId::IPv4},       {IDM_ADD_TCP, ProtocolId::Tcp},
        {IDM_ADD_UDP, ProtocolId::Udp},         {IDM_ADD_ARP, ProtocolId::Arp},
        {IDM_ADD_RARP, ProtocolId::Rarp},       {IDM_ADD_ICMPV4, ProtocolId::IcmpV4},
        {IDM_ADD_DOIP, ProtocolId::DoIp},       {IDM_ADD_DHCP, ProtocolId::Dhcp},
        {IDM_ADD_IPV6, ProtocolId::IPv6},       {IDM_ADD_ICMPV6, ProtocolId::IcmpV6}};
    const std::pair<UINT, ProtocolId> wlan[] = {
        {IDC_ADD_PACKET, ProtocolId::Wlan},    {IDM_ADD_WLAN, ProtocolId::Wlan},
        {IDM_ADD_GEO_CNH, ProtocolId::GeoCnh}, {IDM_ADD_GEO_TS, ProtocolId::GeoExt},
        {IDM_ADD_GEO_EN, ProtocolId::GeoEh},   {IDM_ADD_BTP, ProtocolId::Btp},
        {IDM_ADD_WSMP, ProtocolId::Wsmp},      {IDM_ADD_WSMP_V3, ProtocolId::WsmpT}};

    const auto addEach = [&](std::span<const std::pair<UINT, ProtocolId>> kinds) {
        for (const auto& [command, kind] : kinds) {
            SCOPED_TRACE(command);
            Command(command);
            const KFrameData* frame = Block().GetFrames().Last();
            EXPECT_EQ(frame->GetProtocolId(), kind);
            EXPECT_EQ(List().GetSelectedObject(), frame);
            EXPECT_TRUE(Tree(kind).IsVisible() && Tree(kind).GetRowCount() > 0);
            EXPECT_EQ(RawBytes().GetDataSize(), frame->GetLength());
            EXPECT_TRUE(TakeModified());
        }

        Open(Save());
        for (int row = 0; row < List().GetRowCount(); ++row)
            SelectFrame(row);
        EXPECT_FALSE(TakeModified()) << "opening and selecting change nothing";
    };
    addEach(ethernet);
    Open({{BusType::Wlan, 1}, {KPacketBuilder::kProgramId}});
    addEach(wlan);
}

TEST_F(FrameList, ShowsARowAndEditsItInPlace)
{
    EXPECT_EQ(List().GetOutlineText(), "Packet 1\t02:00:00:00:00:00\tff:ff:ff:ff:ff:ff\tUDP\t60\t18\tEth 1\n");
    PressKey(VK_F2);
    Enter(GetFocus(), "Wake-up");
    EXPECT_EQ(Descriptions(), Texts{"Wake-up"});
    EXPECT_TRUE(TakeModified());

    const std::pair<const char*, size_t> lengths[] = {{"100", 100}, {"0x40", 60},          {"2000", 1600},
                                                      {"-5", 60},   {"99999999999", 1600}, {" 70 bytes", 70}};
    for (const auto& [text, length] : lengths) {
        PressKey(VK_CONTROL, 'L');
        Enter(GetFocus(), text);
        EXPECT_EQ(RawBytes().GetDataSize(), length) << text;
    }

    EditListCell("PYLD", "100");
    EXPECT_EQ(Frame().GetLength(), kUdpPayloadByte + 100);
    EditListCell("PYLD", "-1");
    EXPECT_EQ(Frame().GetPayloadLengthValue()->GetInt(), 0);

    Click(Button(ProtocolId::Udp, 1));
    EditListCell("PYLD", "30");
    EXPECT_EQ(Frame().GetPayloadLengthValue()->GetInt(), 0) << "only an automatic length can be entered";
}

TEST_F(FrameList, ALengthGoesToTheCurrentOneOfSeveralSelectedRows)
{
    // As a drop of two frames leaves the list.
    Command(IDM_ADD_UDP);
    List().SelectRange(0, 1, false, true);
    PumpMessages();

    PressKey(VK_CONTROL, 'L');
    Enter(GetFocus(), "200");
    EXPECT_EQ(Frame(0).GetLength(), 60);
    EXPECT_EQ(Frame(1).GetLength(), 200);
}

TEST_F(FrameList, ChannelIsChosenAmongTheHostsAndUsedForSending)
{
    const KWindowHandle send = ListPane().Item(IDC_SEND_PACKET);
    EXPECT_FALSE(send.IsEnabled());
    PressKey(VK_CONTROL, 'K');
    const auto& choices = dynamic_cast<KOMDropListEditor&>(*List().GetActiveEditor());
    EXPECT_EQ((Texts{choices.ItemText(0), choices.ItemText(1), choices.ItemText(2)}), (Texts{"Eth 1", "Eth 2", ""}));
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    EXPECT_TRUE(TakeModified());

    Host().Start();
    PumpMessages();
    EXPECT_TRUE(send.IsEnabled());
    PressKey('S');
    const auto sent = Host().TakeFrames();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].channel.number, 2);
    EXPECT_EQ(sent[0].bytes, BytesOf(Frame()));

    Host().Stop();
    PumpMessages();
    EXPECT_FALSE(send.IsEnabled());
    EXPECT_FALSE(TakeModified());
}

TEST(SimulationFrameList, HasNoChannelColumn)
{
    KBuilderWindow window(HostEdition::Simulation);
    window.Command(IDC_ADD_PACKET);
    PressKey(VK_CONTROL, 'K');
    EXPECT_FALSE(window.List().IsEditing());
    EXPECT_EQ(window.List().GetColumnHeader().FindColumn(FourCC("CHAN")), nullptr);
}

TEST_F(FrameList, PasteCopiesTheFrameAsItIsByThenEvenWhenItWasDeleted)
{
    PressKey(VK_CONTROL, 'V');
    EXPECT_FALSE(TakeModified());
    PressKey(VK_CONTROL, 'C');
    EditField(ProtocolId::IPv4, "Time to Live", "7");
    Command(IDM_ADD_ARP);
    Command(IDM_ADD_TCP);
    SelectFrame(0);
    PressKey(VK_DELETE);
    PressKey(VK_CONTROL, 'V');

    EXPECT_EQ(Descriptions(), (Texts{"Packet 2", "Packet 1", "Packet 3"}));
    EXPECT_EQ(List().GetCurrentRow(), 1);
    EXPECT_EQ(Frame(1).GetByte(kTimeToLiveByte), 7);
}

TEST_F(FrameList, DraggingReordersUnlessTheRowStays)
{
    Command(IDM_ADD_ARP);
    Command(IDM_ADD_TCP);
    TakeModified();
    DragRow(1, 1);
    DragRow(1, 2);
    EXPECT_FALSE(TakeModified());

    DragRow(0, 3);
    EXPECT_EQ(Descriptions(), (Texts{"Packet 2", "Packet 3", "Packet 1"}));
    DragRow(1, 0);
    EXPECT_EQ(Descriptions(), (Texts{"Packet 3", "Packet 2", "Packet 1"}));
    EXPECT_EQ(List().GetCurrentRow(), 0);
    EXPECT_TRUE(TakeModified());
}

TEST_F(FrameList, NothingHoldsADeletedFrame)
{
    Command(IDM_ADD_ARP);
    const Bytes first = BytesOf(Frame(0));
    MoveCaret(RawBytes(), 0);
    Type("11");
    // The refresh runs between the deletion and the change of the current frame.
    View().PostCommand(ViewCommand::Reevaluate);
    ListPane().Send(WM_COMMAND, IDC_DELETE_PACKET);
    EXPECT_EQ(RawBytes().GetDataSize(), 0);
    PumpMessages();
    EXPECT_EQ(Block().GetEngine().GetFrame(), &Frame(0));
    EXPECT_EQ(BytesOf(Frame(0)), first);

    Command(IDC_DELETE_PACKET);
    EXPECT_EQ(Block().GetEngine().GetFrame(), nullptr);
    EXPECT_EQ(Sections(), Texts{});
    EXPECT_FALSE(RawBytes().IsEnabled() || RawPane().Item(IDC_FRAME_LENGTH).IsEnabled());
    EXPECT_EQ(RawPane().Item(IDC_FRAME_LENGTH).Text(), "");
    EXPECT_EQ(RawPane().Item(IDC_RAW_POSITION).Text(), "-");
}

} // namespace
