// The "Messages" tab: the list, the properties and the payload.

#include "framework/window/DataSource.h"
#include "tests/ethernetig/gui/WindowFixture.h"

#include <functional>

namespace {

constexpr COLORREF kErrorColor = RGB(183, 0, 50);

class MessagePage : public GeneratorWindow {
protected:
    /// The first letter of each protocol in the list, with the current message's in brackets.
    std::string Order()
    {
        std::string order;
        for (int row = 0; row < Messages().GetRowCount(); ++row) {
            const std::string letter(1, Message(row).GetProtocolName()[0]);
            EXPECT_EQ(Messages().GetRowObject(row), &Message(row));
            EXPECT_EQ(Messages().IsRowSelected(row), Block().GetCurrentMessage() == &Message(row));
            order += Messages().IsRowSelected(row) ? '[' + letter + ']' : letter;
        }
        return order;
    }

    Bytes Payload(size_t index = 0)
    {
        const auto bytes = Message(index).GetPayload()->GetBytes();
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(MessagePage, NewRepeatsTheLastTypeAndSelectsTheMessage)
{
    Click(Find(IDC_EIG_NEW));
    New({IDM_EIG_NEW_TCP, IDM_EIG_NEW_ETHERNET});
    Click(Find(IDC_EIG_NEW));

    EXPECT_EQ(Order(), "UTE[E]");
    EXPECT_EQ(FocusedId(), IDC_EIG_MESSAGES);
    EXPECT_TRUE(Messages().GetOutlineText().starts_with("UDP Message\tUDP\t100\t\t1000\nTCP Message\tTCP\t"));
    EXPECT_EQ(Properties().GetOutlineText(),
              "Source MAC address\t02:00:00:00:00:01\nDestination MAC address\tFF:FF:FF:FF:FF:FF\nEthertype\t0\n");
    EXPECT_EQ(HexEditor().GetDataSize(), 100);
}

TEST_F(MessagePage, KeepsAMessageSelectedWhileThereIsOne)
{
    New({IDM_EIG_NEW_ETHERNET, IDM_EIG_NEW_UDP, IDM_EIG_NEW_TCP});
    ClickRow(Messages(), 1);
    Click(Messages());
    PressKey(VK_CONTROL, 'A');
    EXPECT_EQ(Order(), "E[U]T");

    for (const char* expected : {"E[T]", "[E]", "", ""}) {
        PressKey(VK_DELETE);
        EXPECT_EQ(Order(), expected);
    }
    EXPECT_EQ(Block().GetCurrentMessage(), nullptr);
    EXPECT_EQ(Properties().GetRowCount(), 0);
    Click(HexEditor());
    Type("12");
    EXPECT_EQ(HexEditor().GetDataSize(), 0);
}

TEST_F(MessagePage, DraggingARowMovesItsMessage)
{
    New({IDM_EIG_NEW_ETHERNET, IDM_EIG_NEW_UDP, IDM_EIG_NEW_TCP});
    const auto gapAbove = [&](int row) {
        return Cell(Messages(), 0, kName).TopLeft().Moved(30, 1 + row * Messages().GetRowHeight());
    };
    const std::tuple<int, int, const char*> cases[] = {
        {1, 1, "E[U]T"}, {1, 2, "E[U]T"}, {1, 3, "ET[U]"}, {2, 0, "[U]ET"}, {0, 2, "E[U]T"}};
    for (const auto& [row, gap, expected] : cases) {
        Drag(Messages(), Cell(Messages(), row, kName).Center(), gapAbove(gap));
        EXPECT_EQ(Order(), expected) << row << " to " << gap;
    }

    SendMouse(Messages(), WM_LBUTTONDOWN, Cell(Messages(), 1, kName).Center(), MK_LBUTTON);
    SendMouse(Messages(), WM_MOUSEMOVE, gapAbove(3), MK_LBUTTON);
    PressKey(VK_ESCAPE);
    SendMouse(Messages(), WM_LBUTTONUP, gapAbove(3));
    EXPECT_EQ(Order(), "E[U]T");
}

TEST_F(MessagePage, CorrectsWhatIsTypedIntoTheList)
{
    New({IDM_EIG_NEW_ETHERNET});
    const std::tuple<MessageColumn, const char*, const char*> cases[] = {
        {kName, "%s & co", "100\t\t1000"}, {kLength, "-5", "0\t\t1000"},    {kLength, "2000", "1500\t\t1000"},
        {kLength, "many", "0\t\t1000"},    {kLength, "0x10", "16\t\t1000"}, {kCycle, "0", "16\t\t1"},
        {kCycle, "250", "16\t\t250"},      {kCycle, "", "16\t\t1"}};
    for (const auto& [column, text, expected] : cases) {
        Enter(Messages(), 0, column, text);
        EXPECT_EQ(Messages().GetOutlineText(), std::string("%s & co\tEthernet\t") + expected + '\n') << text;
        EXPECT_EQ(HexEditor().GetDataSize(), Message().GetPayloadLength());
    }
}

TEST_F(MessagePage, NowSendsForEveryPressAndTheBoxSwitchesTheCycle)
{
    New({IDM_EIG_NEW_ETHERNET});
    const KPoint now = Cell(Messages(), 0, kSend).Center();
    const auto sent = [&](std::chrono::milliseconds duration) {
        host.Advance(duration);
        return host.TakeFrames().size();
    };
    Click(Messages(), now);
    host.Start();
    EXPECT_EQ(sent(5s), 1) << "the stack's own announcement";

    Click(Messages(), now);
    EXPECT_EQ(sent(2s), 1);
    DoubleClick(Messages(), now);
    EXPECT_EQ(sent(2s), 2);
    ClickCheckBox(0);
    EXPECT_EQ(sent(2s), 3);
    Enter(Messages(), 0, kCycle, "100");
    EXPECT_EQ(sent(2s), 20);
    PressKey(VK_SPACE);
    EXPECT_EQ(sent(2s), 0);
    PressKey(VK_LEFT);
    PressKey(VK_SPACE);
    EXPECT_EQ(sent(2s), 1);
}

TEST_F(MessagePage, MarksAnInvalidValueUntilItIsCorrected)
{
    New({IDM_EIG_NEW_UDP});
    const auto isMarked = [&](int row) {
        Messages().Focus();
        return PixelAt(Properties(), Cell(Properties(), row, kValue).BottomRight().Moved(-9, -5)) == kErrorColor;
    };
    const std::tuple<int, const char*, bool> cases[] = {
        {0, "10.0.0.1", true}, {0, "192.168.1.7", false}, {2, "0", true}, {2, "70000", false}};
    for (const auto& [row, text, marked] : cases) {
        ClickRow(Properties(), row);
        PressKey(VK_F2);
        Type(text);
        PressKey(VK_RETURN);
        EXPECT_EQ(isMarked(row), marked) << text;
        EXPECT_FALSE(isMarked(1));
    }
    EXPECT_EQ(Property(Message(), PropertyId::UdpDestinationPort).GetInt(), 65535);
}

TEST_F(MessagePage, AnEditUnderWayGoesToItsOwnMessage)
{
    New({IDM_EIG_NEW_UDP, IDM_EIG_NEW_UDP});
    Click(HexEditor(), {1, 1});
    Type("ab");
    host.Start();
    host.Stop();
    ClickRow(Messages(), 0);
    EXPECT_EQ(Payload(1).at(0), 0xAB);
    EXPECT_EQ(Payload(0).at(0), 0);

    TypeInto(Properties(), 2, kValue, "80");
    New({IDM_EIG_NEW_UDP});
    EXPECT_EQ(Property(Message(0), PropertyId::UdpDestinationPort).GetInt(), 80);
    EXPECT_EQ(Property(Message(2), PropertyId::UdpDestinationPort).GetInt(), 1);
}

TEST_F(MessagePage, LetsGoOfAMessageThatIsDeletedWhileItIsEditedAndSent)
{
    host.Start();
    for (KOMOutlineView* edited : {&Messages(), &Properties()}) {
        New({IDM_EIG_NEW_UDP});
        ClickCheckBox(0);
        Run(10ms);
        const KRef<IEIGMessage> message = &Message();
        TypeInto(*edited, 0, edited == &Messages() ? int{kCycle} : kValue, "7");
        Messages().Parent().PostCommand(IDC_EIG_DELETE);
        PumpMessages();
        EXPECT_FALSE(edited->IsEditing());

        // A window that still listened would reload, and so come to list this one.
        Block().NewMessage(MessageType::Udp);
        message->SetPayloadLength(3);
        EXPECT_EQ(Messages().GetRowCount(), 0);
        EXPECT_EQ(HexEditor().GetDataSize(), 0);
        Block().DeleteMessage(&Message());

        peer.datagrams.clear();
        Run(1100ms);
        EXPECT_TRUE(peer.datagrams.empty());
    }
}

TEST_F(MessagePage, CutsATypedPayloadToTheMaximum)
{
    New({IDM_EIG_NEW_ETHERNET});
    Enter(Messages(), 0, kLength, "1499");
    Click(HexEditor());
    PressKey(VK_CONTROL, VK_END);
    Type("11223344");
    EXPECT_GT(HexEditor().GetDataSize(), 1500);

    PressKey(VK_RETURN);
    EXPECT_EQ(HexEditor().GetDataSize(), 1500);
    EXPECT_EQ(Payload().size(), 1500);
    EXPECT_NE(Payload().back(), 0);
}

TEST_F(MessagePage, WhatIsHiddenWithTheFocusHandsItToAVisibleList)
{
    constexpr size_t kDataPane = 1;
    New({IDM_EIG_NEW_UDP});
    auto& page = Find<KOMSplitView>(IDC_EIG_MESSAGE_PAGE);
    auto& tabs = Find<KTabControl>(IDC_EIG_TABS);
    const KWindowHandle payloadTabs = Find(IDC_EIG_PAYLOAD_TABS);
    const KPoint dataButton = page.ToClient(payloadTabs.WindowRect()).TopLeft().Moved(5, -9);
    const auto foldData = [&](bool folded) {
        folded ? Click(page, dataButton) : page.SetPaneExpanded(kDataPane, true);
    };
    const std::tuple<const char*, KWindowHandle, std::function<void(bool)>, UINT> cases[] = {
        {"the payload", HexEditor(), foldData, IDC_EIG_MESSAGES},
        {"the page", HexEditor(), [&](bool hidden) { tabs.SelectPage(hidden ? 1 : 0); }, IDC_EIG_CATEGORIES},
    };
    const Bytes payload = Payload();
    TakeModified();
    for (const auto& [what, focus, hide, expected] : cases) {
        focus.Focus();
        hide(true);
        ASSERT_EQ(FocusedId(), expected) << what;
        Type("abc");
        hide(false);
        EXPECT_EQ(Payload(), payload) << what;
        EXPECT_FALSE(TakeModified()) << what;
    }
}

TEST_F(MessagePage, PastesInTheHostsRadix)
{
    const uint8_t text[] = "10 20";
    KDataSource clipboard;
    clipboard.CacheData(CF_TEXT, text);
    ASSERT_TRUE(clipboard.SetClipboard());

    const std::pair<SettingKind, Bytes> cases[] = {{SettingKind::Decimal, {10, 20}},
                                                   {SettingKind::Hexadecimal, {0x10, 0x20}}};
    for (const auto& [radix, expected] : cases) {
        New({IDM_EIG_NEW_UDP});
        Block().GetCurrentMessage()->SetPayloadLength(0);
        host.Core().Settings().SetRadix(radix);
        Click(HexEditor());
        PressKey(VK_CONTROL, 'V');
        PressKey(VK_RETURN);
        EXPECT_EQ(Payload(Block().GetMessageCount() - 1), expected);
    }
}

} // namespace
