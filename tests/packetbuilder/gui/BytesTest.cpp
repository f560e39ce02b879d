#include "tests/packetbuilder/gui/ViewTest.h"

#include "framework/window/DataSource.h"

namespace {

using RawFrame = KViewTest;

TEST_F(RawFrame, TypedBytesSurviveARefreshAndArriveOnEnter)
{
    const KWindowHandle length = RawPane().Item(IDC_FRAME_LENGTH);
    MoveCaret(RawBytes(), 59);
    Type("AABB");
    View().PostCommand(ViewCommand::Refresh);
    PumpMessages();
    EXPECT_EQ(length.Text(), "61");
    EXPECT_EQ(Frame().GetLength(), 60);

    PressKey(VK_RETURN);
    EXPECT_EQ(BytesOf(Frame(), 59), (Bytes{0xAA, 0xBB}));
    EXPECT_TRUE(FieldLine(ProtocolId::Udp, "Length").starts_with("Length\t27\t"));
    EXPECT_TRUE(Frame().IsValid());
    EXPECT_TRUE(TakeModified());
}

TEST_F(RawFrame, FollowsTheFrameAgainAfterEscape)
{
    MoveCaret(RawBytes(), 0);
    Type("12");
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(TakeModified());
    Block().GetEngine().SetFrameLength(80);
    View().Send(WM_COMMAND, static_cast<WPARAM>(ViewCommand::Reevaluate));
    EXPECT_EQ(RawBytes().GetDataSize(), 80);

    Command(IDM_ADD_ARP);
    Bytes expected = BytesOf(Frame(1));
    expected[1] = 0x34;
    MoveCaret(RawBytes(), 1);
    Type("34");
    PressKey(VK_RETURN);
    EXPECT_EQ(BytesOf(Frame(1)), expected);
    EXPECT_EQ(Frame(0).GetByte(0), 0xFF);
}

TEST_F(RawFrame, FollowsTheFrameAgainAfterUndo)
{
    MoveCaret(RawBytes(), 0);
    Type("12");
    PressKey(VK_CONTROL, 'Z');
    Block().GetEngine().SetFrameLength(80);
    View().Send(WM_COMMAND, static_cast<WPARAM>(ViewCommand::Reevaluate));
    EXPECT_EQ(RawBytes().GetDataSize(), 80);
}

TEST_F(RawFrame, LengthFieldKeepsWithinAFramesBounds)
{
    const KWindowHandle field = RawPane().Item(IDC_FRAME_LENGTH);
    const std::tuple<const char*, size_t, bool> cases[] = {{"0", 60, false}, {"1700", 1600, true}, {"99", 99, true}};
    for (const auto& [text, length, modified] : cases) {
        Enter(field, text);
        EXPECT_EQ(Frame().GetLength(), length) << text;
        EXPECT_EQ(field.Text(), std::to_string(length));
        EXPECT_EQ(TakeModified(), modified) << text;
    }
}

TEST_F(RawFrame, PastedTextIsReadInTheHostsNumberFormat)
{
    KDataSource clipboard;
    clipboard.CacheData(CF_TEXT, Bytes{'1', '0', ' ', '2', '0', 0});
    ASSERT_TRUE(clipboard.SetClipboard());
    for (const auto& [kind, expected] :
         {std::pair(SettingKind::Decimal, Bytes{10, 20}), std::pair(SettingKind::Hexadecimal, Bytes{0x10, 0x20})}) {
        Block().OnSettingChanged(kind, 1);
        MoveCaret(RawBytes(), 0);
        PressKey(VK_CONTROL, 'V');
        PressKey(VK_RETURN);
        EXPECT_EQ(BytesOf(Frame(), 0, 2), expected);
    }
}

using Payload = KViewTest;

TEST_F(Payload, GrowsWithTypingAndShowsAllItsLines)
{
    const KWindowHandle section = PayloadBytes().Parent();
    const int height = section.ClientRect().Height();
    MoveCaret(PayloadBytes(), 18);
    Type(std::string(2 * 30, 'C'));
    EXPECT_GT(section.ClientRect().Height(), height);
    EXPECT_FALSE(PayloadBytes().Style() & WS_VSCROLL);

    List().Focus();
    PumpMessages();
    EXPECT_EQ(BytesOf(Frame(), kUdpPayloadByte + 18), Bytes(30, 0xCC));
    EXPECT_EQ(section.Item(IDC_PAYLOAD_LENGTH).Text(), "48");
    EXPECT_TRUE(TakeModified());
}

TEST_F(Payload, LengthFieldModifiesOnlyWhenItChanges)
{
    const KWindowHandle field = PayloadBytes().Parent().Item(IDC_PAYLOAD_LENGTH);
    Enter(field, "18");
    EXPECT_FALSE(TakeModified());
    Enter(field, "4");
    EXPECT_EQ(PayloadBytes().GetDataSize(), 4);
    EXPECT_TRUE(TakeModified());

    Enter(field, "0");
    EXPECT_EQ(Sections(), (Texts{"Ethernet", "IPv4", "UDP"}));
    EXPECT_TRUE(KWindowHandle(GetFocus()).IsVisible());
    EditListCell("PYLD", "5");
    EXPECT_EQ(Sections().back(), "Payload");
}

} // namespace
