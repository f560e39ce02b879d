#include "tests/packetbuilder/gui/ViewTest.h"

#include "objectmodel/FourCC.h"
#include "packetbuilder/gui/info/DynamicDialog.h"
#include "ui/controls/BitmapButton.h"
#include "ui/split/SplitView.h"

#include <functional>
#include <set>
#include <sstream>

namespace {

using Fields = KViewTest;
using enum ProtocolId;

bool IsOn(KWindowHandle button)
{
    return dynamic_cast<KBitmapButton&>(*KWindow::FromHandle(button)).IsChecked();
}

/// The layers of which a saved frame holds switches.
std::set<ProtocolId> SwitchedLayers(const NHost::KRecord& frame)
{
    std::istringstream numbers(*frame.FindValue("PDBData"));
    std::set<ProtocolId> layers;
    for (uint32_t id, index, key, value; numbers >> id >> index >> key >> value;) {
        if (key == FourCC("btns"))
            layers.insert(static_cast<ProtocolId>(id));
    }
    return layers;
}

TEST_F(Fields, AnEditReachesTheBytesAndTheSectionsFollow)
{
    EXPECT_EQ(Sections(), (Texts{"Ethernet", "IPv4", "UDP", "Payload"}));
    EXPECT_EQ(FieldLine(IPv4, "Checksum"), "Checksum\t0x3AC0\t[24/2]\tIP Header Checksum [Checksum is correct]");

    EditField(IPv4, "Time to Live", "0x41");
    EXPECT_EQ(BytesOf(Frame(), kTimeToLiveByte, 4), (Bytes{0x41, 17, 0x39, 0xC0}));
    EXPECT_TRUE(TakeModified());

    EditField(IPv4, "Protocol", "6");
    EXPECT_EQ(Sections(), (Texts{"Ethernet", "IPv4", "TCP", "Payload"}));
    EditField(Ethernet, "Type", "0x0806");
    EXPECT_EQ(Sections(), (Texts{"Ethernet", "ARP", "Payload"}));
    EditField(Arp, "Operation", "Reply (2)");
    EXPECT_EQ(BytesOf(Frame(), 20, 2), (Bytes{0, 2}));
}

TEST_F(Fields, AHeaderThatAFieldOrAByteNamesGetsBytesOfItsOwn)
{
    constexpr size_t kNextHeaderByte = 20;
    Command(IDM_ADD_ICMPV6);
    const Bytes echo = BytesOf(Frame(1));
    ASSERT_EQ(echo.size(), 62u);
    const auto writeNextHeader = [&](bool inTheRawFrame, const char* decimal, const char* hexadecimal) {
        if (inTheRawFrame) {
            MoveCaret(RawBytes(), kNextHeaderByte);
            Type(hexadecimal);
            PressKey(VK_RETURN);
        } else {
            EditField(IPv6, "Next Header", decimal);
        }
    };

    for (const bool inTheRawFrame : {false, true}) {
        SCOPED_TRACE(inTheRawFrame ? "in the raw frame" : "in the outline");
        writeNextHeader(inTheRawFrame, "60", "3C");
        EXPECT_EQ(Frame(1).GetLength(), 70);
        EXPECT_EQ(BytesOf(Frame(1), 54, 8), Bytes(8, 0));
        EXPECT_EQ(BytesOf(Frame(1), 62), Bytes(echo.begin() + 54, echo.end()));
        EXPECT_TRUE(FieldLine(IPv6, "Payload Length").starts_with("Payload Length\t16\t"));
        EXPECT_TRUE(FieldLine(IPv6, "Destination Options").starts_with("Destination Options\t"));
        EXPECT_EQ(RawBytes().GetDataSize(), 70);

        writeNextHeader(inTheRawFrame, "58", "3A");
        EXPECT_EQ(BytesOf(Frame(1)), echo);
        EXPECT_EQ(Sections(), (Texts{"Ethernet", "IPv6", "ICMPv6"}));
    }
}

TEST_F(Fields, CommittingAnyFieldAsItIsShownChangesNoByte)
{
    int commits = 0;
    const auto commitAll = [&](std::initializer_list<UINT> commands) {
        for (const UINT command : commands) {
            Command(command);
            const KFrameData& frame = *Block().GetFrames().Last();
            const Bytes before = BytesOf(frame);
            KOMOutlineView& tree = Tree(frame.GetProtocolId());
            for (int row = 0; row < tree.GetRowCount(); ++row) {
                tree.ExpandRow(row, KOMOutlineView::ExpandMode::Expand);
                tree.EnsureVisible(row);
                commits += tree.EditCell(row, tree.GetColumnHeader().GetColumn(1)) && tree.EndEdit(true);
                Block().GetEngine().Recalculate();
                ASSERT_EQ(BytesOf(frame), before) << "row " << row << " of\n" << tree.GetOutlineText();
            }
        }
    };
    commitAll({IDM_ADD_ETHERNET, IDM_ADD_IPV4, IDM_ADD_TCP, IDM_ADD_UDP, IDM_ADD_ARP, IDM_ADD_ICMPV4, IDM_ADD_DOIP,
               IDM_ADD_DHCP, IDM_ADD_IPV6, IDM_ADD_ICMPV6});
    Open({{BusType::Wlan, 1}, {KPacketBuilder::kProgramId}});
    commitAll(
        {IDM_ADD_WLAN, IDM_ADD_GEO_CNH, IDM_ADD_GEO_TS, IDM_ADD_GEO_EN, IDM_ADD_BTP, IDM_ADD_WSMP, IDM_ADD_WSMP_V3});
    EXPECT_GT(commits, 100);
}

TEST_F(Fields, TheChecksumButtonBelongsToItsFrame)
{
    const auto isOn = [&] { return IsOn(Button(IPv4, 0)); };
    EXPECT_FALSE(Button(Ethernet, 0).Exists());
    EditField(IPv4, "Checksum", "0x12AB");
    EXPECT_TRUE(Frame().IsValid()) << "an automatic checksum opens no editor";

    TakeModified();
    Click(Button(IPv4, 0));
    EXPECT_TRUE(TakeModified());
    EditField(IPv4, "Checksum", "0x12AB");
    EXPECT_FALSE(Frame().IsValid());

    Command(IDM_ADD_TCP);
    EXPECT_TRUE(isOn());
    Open(Save());
    SelectFrame(0);
    EXPECT_FALSE(isOn());
    EXPECT_EQ(BytesOf(Frame(), kIPv4ChecksumByte, 2), (Bytes{0x12, 0xAB}));

    Click(Button(IPv4, 0));
    EXPECT_EQ(BytesOf(Frame(), kIPv4ChecksumByte, 2), (Bytes{0x3A, 0xC0}));
}

TEST_F(Fields, AFrameSavesTheSwitchesOfItsOwnLayersAlone)
{
    for (const UINT command : {IDM_ADD_TCP, IDM_ADD_ETHERNET, IDM_ADD_ICMPV6, IDM_ADD_DOIP})
        Command(command);
    SelectFrame(0);
    const std::vector<NHost::KRecord> saved = Save().record.children;
    const std::set<ProtocolId> expected[] = {{IPv4, Udp}, {IPv4, Tcp}, {}, {IPv6, IcmpV6}, {IPv4, Udp, DoIp}};
    for (size_t frame = 0; frame < std::size(expected); ++frame)
        EXPECT_EQ(SwitchedLayers(saved.at(frame)), expected[frame]) << "frame " << frame;
}

TEST_F(Fields, ALayerThatAnEditBringsKeepsItsSwitchesWithTheFrame)
{
    // The block's defaults are not saved, so only the frame can remember that they were off.
    NHost::KBlockRecord block = Save();
    block.record.values.emplace_back("AutoChecksumCalcFlag", "0");
    Open(block);
    Command(IDM_ADD_UDP);
    EditField(IPv4, "Protocol", "6");
    ASSERT_EQ(Sections(), (Texts{"Ethernet", "IPv4", "TCP", "Payload"}));
    const Bytes bytes = BytesOf(Frame(1));

    SelectFrame(0);
    Open(Save());
    SelectFrame(1);
    EXPECT_FALSE(IsOn(Button(Tcp, 0)));
    EXPECT_EQ(BytesOf(Frame(1)), bytes);
}

TEST_F(Fields, AFileWithTheSwitchesOfEveryLayerStillLoads)
{
    // As every frame that had been shown once saved them: IPv4's checksum, UDP's length and TCP's checksum off.
    const std::string switches = "3 0 1651797619 0 3 1 1651797619 1 4 0 1651797619 0 5 0 1651797619 1 "
                                 "5 1 1651797619 0 8 0 1651797619 1 9 1 1651797619 1 10 1 1651797619 1 "
                                 "11 0 1651797619 1 17 1 1651797619 1 ";
    NHost::KBlockRecord block = Save();
    block.record.children.at(0).SetValue("PDBData", switches);
    Open(block);
    EXPECT_FALSE(IsOn(Button(IPv4, 0)));
    EXPECT_TRUE(IsOn(Button(IPv4, 1)));
    EXPECT_TRUE(IsOn(Button(Udp, 0)));
    EXPECT_FALSE(IsOn(Button(Udp, 1)));
    EXPECT_EQ(*Save().record.children.at(0).FindValue("PDBData"), switches);
}

TEST_F(Fields, TheLengthButtonFreesTheLengthField)
{
    Click(Button(Udp, 1));
    EXPECT_TRUE(TakeModified());
    EXPECT_FALSE(PayloadBytes().Parent().Item(IDC_PAYLOAD_LENGTH).IsEnabled());
    EditField(Udp, "Length", "500");
    EXPECT_EQ(Frame().GetLength(), 60);
    EXPECT_EQ(BytesOf(Frame(), 38, 2), (Bytes{0x01, 0xF4}));

    Click(Button(Udp, 1));
    EXPECT_EQ(BytesOf(Frame(), 38, 2), (Bytes{0, 26}));
}

TEST_F(Fields, SelectionFollowsBothWays)
{
    SelectField(IPv4, "Source");
    EXPECT_EQ(RawBytes().GetSelection(), (KHexRange{26, 29}));
    SelectField(Udp, "Length");
    EXPECT_EQ(RawBytes().GetSelection(), (KHexRange{38, 39}));
    EXPECT_EQ(Tree(IPv4).GetCurrentRow(), kNoRow);
    MoveCaret(PayloadBytes(), 2);
    EXPECT_EQ(RawBytes().GetSelection(), (KHexRange{44, 44}));
    EXPECT_EQ(Tree(Udp).GetCurrentRow(), kNoRow);

    MoveCaret(RawBytes(), 14);
    EXPECT_EQ(Tree(IPv4).GetCurrentRow(), FieldRow(IPv4, "Version"));
    PressKey(VK_RIGHT);
    EXPECT_EQ(Tree(IPv4).GetCurrentRow(), FieldRow(IPv4, "Header Length"));
    EXPECT_EQ(RawPane().Item(IDC_RAW_POSITION).Text(), "14");
    MoveCaret(RawBytes(), kUdpPayloadByte + 1);
    PressKey(VK_RIGHT);
    EXPECT_EQ(PayloadBytes().GetSelection(), (KHexRange{1, 1}));
    EXPECT_EQ(Tree(Udp).GetCurrentRow(), kNoRow);
    EXPECT_FALSE(TakeModified());
}

TEST_F(Fields, ArrowKeysLeadThroughTheOpenSections)
{
    Click(Info(), Info().ToClient(Tree(IPv4).Parent().WindowRect()).TopLeft().Moved(40, -5));
    ASSERT_FALSE(Tree(IPv4).IsVisible());
    SelectField(Ethernet, "Type");
    PressKey(VK_DOWN);
    EXPECT_TRUE(Tree(Udp).HasFocus());
    EXPECT_EQ(Tree(Udp).GetCurrentRow(), 0);
    PressKey(VK_END);
    PressKey(VK_DOWN);
    EXPECT_TRUE(PayloadBytes().HasFocus());
    PressKey(VK_UP);
    EXPECT_EQ(Tree(Udp).GetCurrentRow(), FieldRow(Udp, "Checksum"));
}

TEST_F(Fields, ACollapsedSectionKeepsUpWithEdits)
{
    const KPoint caption = Info().ToClient(Tree(Ethernet).Parent().WindowRect()).TopLeft().Moved(40, -5);
    Click(Info(), caption);
    ASSERT_FALSE(Tree(Ethernet).IsVisible());
    MoveCaret(RawBytes(), 0);
    Type("01");
    PressKey(VK_RETURN);
    Click(Info(), caption);
    EXPECT_TRUE(FieldLine(Ethernet, "Destination").starts_with("Destination\t01:FF"));
}

TEST_F(Fields, WhatIsFoldedAwayWithTheFocusHandsItToTheFrameList)
{
    enum Pane : size_t { kInformation = 1, kRaw = 2 };
    auto& view = dynamic_cast<KOMSplitView&>(*KWindow::FromHandle(View()));
    const KPoint caption = Info().ToClient(Tree(IPv4).Parent().WindowRect()).TopLeft().Moved(40, -5);
    const auto foldPane = [&](Pane pane) { return [&, pane](bool folded) { view.SetPaneExpanded(pane, !folded); }; };
    const std::tuple<const char*, KWindowHandle, std::function<void(bool)>> cases[] = {
        {"a section", Button(IPv4, 0), [&](bool) { Click(Info(), caption); }},
        {"the packet information", Button(IPv4, 0), foldPane(kInformation)},
        {"the raw frame", RawBytes(), foldPane(kRaw)},
    };
    for (const auto& [what, focus, fold] : cases) {
        focus.Focus();
        fold(true);
        // Not into a hidden button: Wine's dialog manager would look for the letter's mnemonic forever.
        ASSERT_TRUE(List().HasFocus()) << what;
        Type("0");
        fold(false);
    }
}

TEST_F(Fields, AnOpenEditorCommitsToItsOwnFrameWhenAnotherIsChosen)
{
    Command(IDM_ADD_UDP);
    const Bytes other = BytesOf(Frame(0));
    SelectField(IPv4, "Header Length");
    PressKey(VK_F2);
    Type("6");
    // The right button selects without taking the focus.
    SendMouse(List(), WM_RBUTTONDOWN, List().GetRowRect(0)->Center());

    EXPECT_EQ(Block().GetEngine().GetFrame(), &Frame(0));
    EXPECT_EQ(BytesOf(Frame(0)), other);
    EXPECT_EQ(Frame(1).GetLength(), 64) << "the option word has come";
}

TEST(DynamicDialog, RunsOnlyTheLatestCommandAndOnlyForAClick)
{
    const KTestWindow parent;
    KDynamicDialog dialog;
    ASSERT_TRUE(dialog.Create(parent));
    const UINT id = KDynamicDialog::NextControlId();
    EXPECT_EQ(id, dialog.ControlId() + 1);

    const auto replaced = std::make_shared<int>();
    int clicks = 0;
    dialog.AddControl({id, kAnchorTopLeft}, [replaced] { FAIL(); });
    dialog.AddControl({id, kAnchorTopLeft}, [&] { ++clicks; });
    dialog.Send(WM_COMMAND, MAKEWPARAM(id, EN_SETFOCUS));
    dialog.Send(WM_COMMAND, id);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(replaced.use_count(), 1);
}

} // namespace
