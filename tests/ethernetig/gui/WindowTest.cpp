// The "Configuration" tab, and what concerns the window as a whole.

#include "tests/ethernetig/gui/WindowFixture.h"
#include "tests/ui/support/Leaks.h"

namespace {

enum StackRow { kMacRow, kMethodRow, kAddressRow };

/// Presses Tab, and answers where the focus is after each press.
std::vector<UINT> TabStops(size_t count)
{
    std::vector<UINT> ids(count);
    for (UINT& id : ids) {
        PressKey(VK_TAB);
        id = KWindowHandle(GetFocus()).ControlId();
    }
    return ids;
}

TEST_F(GeneratorWindow, DescribesTheSelectedCategoryOrProperty)
{
    ShowConfiguration();
    const auto& description = Find<KDescriptionCtrl>(IDC_EIG_DESCRIPTION);
    EXPECT_EQ(Categories().GetOutlineText(), "Ethernet IG\nMessage\n#Ethernet Message\n#UDP Message\n#TCP Message\n");

    ClickRow(Settings(), kAddressRow);
    ClickRow(Categories(), 1);
    Click(Categories());
    EXPECT_EQ(Settings().GetOutlineText(), "Payload length\t100\nCycle Time\t1000\n");
    EXPECT_EQ(Settings().GetCurrentRow(), 0);
    EXPECT_EQ(description.GetTitle().View(), "Message");

    ClickRow(Settings(), 1);
    Click(Settings());
    EXPECT_EQ(Settings().GetCurrentRow(), 1);
    EXPECT_EQ(description.GetTitle().View(), "Cycle Time");
    EXPECT_EQ(description.GetText().View(), "The cycle time in ms of new messages");
}

TEST_F(GeneratorWindow, OpensNoEditorOnALockedSetting)
{
    ShowConfiguration();
    const auto isEditable = [&](int row) {
        ClickRow(Settings(), row);
        PressKey(VK_F2);
        return Settings().EndEdit(false);
    };
    EXPECT_TRUE(isEditable(kAddressRow));

    TypeInto(Settings(), kAddressRow, kValue, "10.0.0.1");
    host.Start();
    PressKey(VK_RETURN);
    EXPECT_EQ(Setting(PropertyId::LocalAddress).GetInt(), Ip(192, 168, 1, 254));
    for (const int row : {kMacRow, kMethodRow, kAddressRow})
        EXPECT_FALSE(isEditable(row)) << row;
    host.Stop();

    ClickRow(Settings(), kMethodRow);
    for (const int key : {VK_F2, VK_DOWN, VK_RETURN})
        PressKey(key);
    EXPECT_EQ(Setting(PropertyId::Method).GetInt(), kDhcpMethod);
    EXPECT_TRUE(isEditable(kMacRow));
    EXPECT_FALSE(isEditable(kAddressRow));
}

TEST_F(GeneratorWindow, TabVisitsWhatIsShownAndHasContent)
{
    Find(IDC_EIG_TABS).Focus();
    EXPECT_EQ(TabStops(5),
              (std::vector<UINT>{IDC_EIG_NEW, IDC_EIG_DELETE, IDC_EIG_HELP, IDC_EIG_PAYLOAD_TABS, IDC_EIG_TABS}));

    PressKey(VK_TAB);
    PressKey(VK_RETURN);
    EXPECT_EQ(TabStops(9), (std::vector<UINT>{IDC_EIG_MESSAGE_PROPERTIES, IDC_EIG_NEW, IDC_EIG_DELETE, IDC_EIG_HELP,
                                              IDC_EIG_PAYLOAD_TABS, IDC_EIG_HEX_EDITOR, IDC_EIG_HEX_EDITOR,
                                              IDC_EIG_TABS, IDC_EIG_MESSAGES}));

    ShowConfiguration();
    EXPECT_EQ(TabStops(3), (std::vector<UINT>{IDC_EIG_CATEGORIES, IDC_EIG_SETTINGS, IDC_EIG_TABS}));
}

TEST_F(GeneratorWindow, TheWheelLeavesTheFocusInTheHexEditor)
{
    New({IDM_EIG_NEW_UDP});
    Click(HexEditor());
    TurnWheel(HexEditor(), {9, 9}, -1);
    EXPECT_EQ(FocusedId(), IDC_EIG_HEX_EDITOR);
}

TEST_F(GeneratorWindow, TabStaysInItsOwnWindowWhicheverOtherCloses)
{
    for (const size_t closed : {0, 1}) {
        host.Insert(KEthernetIG::kProgramId);
        const KWindowHandle windows[] = {window, host.Block(1).CreateView(frame)};
        window = windows[1 - closed];
        for (const bool bothOpen : {true, false}) {
            if (!bothOpen)
                host.Setup().Remove(host.Block(closed));
            Find(IDC_EIG_TABS).Focus();
            TabStops(4);
            EXPECT_TRUE(Find(IDC_EIG_PAYLOAD_TABS).HasFocus());
        }
    }
}

TEST_F(GeneratorWindow, HelpFollowsTheTabAndTheFocus)
{
    using enum HelpTopic;
    Click(Find(IDC_EIG_HELP));
    host.Block().ShowHelp();
    Find(IDC_EIG_PAYLOAD_TABS).Focus();
    host.Block().ShowHelp();
    HELPINFO help{};
    HexEditor().Send(WM_HELP, 0, &help);
    ShowConfiguration();
    Categories().Send(WM_HELP, 0, &help);
    host.Block().DestroyView();
    host.Block().ShowHelp();
    EXPECT_EQ(host.HelpTopics(), (std::vector{GeneratorMessages, GeneratorMessages, GeneratorPayload, GeneratorPayload,
                                              GeneratorConfiguration, Generator}));
}

TEST_F(GeneratorWindow, MarksTheConfigurationModifiedForEditsOnly)
{
    const auto pressInHexEditor = [&](std::string_view digits) {
        Click(HexEditor(), {1, 1});
        Type(digits);
        PressKey(VK_RETURN);
    };
    const auto commitUnchanged = [](KOMOutlineView& list, int column) {
        DoubleClick(list, Cell(list, 0, column).Center());
        PressKey(VK_RETURN);
    };
    const std::pair<bool, std::function<void()>> steps[] = {
        {true,
         [&] {
             New({IDM_EIG_NEW_TCP, IDM_EIG_NEW_UDP, IDM_EIG_NEW_UDP});
         }},
        {false, [&] { Reopen(); }},
        {false, [&] { host.Start(); }},
        {false, [&] { Click(Messages(), Cell(Messages(), 0, kSend).Center()); }},
        {false, [&] { commitUnchanged(Messages(), kName); }},
        {false, [&] { commitUnchanged(Properties(), kValue); }},
        {false, [&] { pressInHexEditor(""); }},
        {true, [&] { Enter(Messages(), 0, kName, "Other"); }},
        {true, [&] { Enter(Messages(), 0, kLength, "7"); }},
        {true, [&] { Enter(Messages(), 0, kCycle, "7"); }},
        {true, [&] { ClickCheckBox(0); }},
        {true, [&] { Enter(Properties(), 1, kValue, "7"); }},
        {true, [&] { pressInHexEditor("7"); }},
        {true, [&] { Drag(Messages(), Cell(Messages(), 0, kName).Center(), Cell(Messages(), 2, kName).Center()); }},
        {true, [&] { Click(Find(IDC_EIG_DELETE)); }},
        {false, [&] { host.Stop(); }},
        {false, [&] { ShowConfiguration(); }},
        {true, [&] { Enter(Settings(), kAddressRow, kValue, "10.0.0.1"); }},
    };
    TakeModified();
    for (size_t step = 0; step < std::size(steps); ++step) {
        steps[step].second();
        EXPECT_EQ(TakeModified(), steps[step].first) << "step " << step;
    }
}

TEST_F(GeneratorWindow, ComesBackAsItWasLeft)
{
    New({IDM_EIG_NEW_TCP, IDM_EIG_NEW_ETHERNET, IDM_EIG_NEW_UDP});
    ClickRow(Messages(), 1);
    ClickRow(Properties(), 2);
    Messages().GetColumnHeader().GetColumn(kName)->SetWidth(133, true);
    Find<KOMSplitView>(IDC_EIG_MESSAGE_PAGE).SetPaneExpanded(1, false);
    ShowConfiguration();
    ClickRow(Categories(), 3);
    ClickRow(Settings(), 1);
    const std::string saved = host.Save();

    for (const bool sameBlock : {true, false}) {
        host.Block().DestroyView();
        sameBlock ? Open() : Reopen();
        EXPECT_TRUE(Settings().IsVisible());
        EXPECT_EQ(Block().GetCurrentMessage(), &Message(1));
        EXPECT_EQ(Properties().GetCurrentRow(), 2);
        EXPECT_EQ(Settings().GetSelectedObject(), &Setting(PropertyId::UdpSourcePort));
        EXPECT_EQ(host.Save(), saved);
    }
}

TEST_F(GeneratorWindow, SurvivesAnyViewState)
{
    New({IDM_EIG_NEW_UDP});
    for (const char* value : {"-1", "7", "2147483647", "-2147483648"}) {
        NHost::KConfiguration damaged = host.Setup().Save();
        for (NHost::KRecord& record : damaged.blocks.at(0).record.children) {
            if (record.className == "Lumbra.SE")
                record.values.back().second = value;
        }
        host.Setup().Load(damaged);
        Open();
        PaintNow(frame);
        EXPECT_EQ(Block().GetCurrentMessage(), &Message()) << value;
        EXPECT_NE(Settings().GetSelectedObject(), nullptr) << value;
    }
}

TEST_F(GeneratorWindow, LeaksNothingWhenItClosesDuringAnEdit)
{
    New({IDM_EIG_NEW_UDP});
    EXPECT_TRUE(LeaksNothing([&] {
        TypeInto(Properties(), 1, kValue, "5");
        PaintNow(frame);
        Reopen();
    }));
}

} // namespace
