#include "tests/packetbuilder/gui/ViewTest.h"

#include "tests/ui/support/Leaks.h"

namespace {

class ViewState : public KViewTest {
protected:
    KOMColumn& FirstColumn() { return *List().GetColumnHeader().GetColumn(0); }
};

TEST_F(ViewState, ComesBackWithTheConfiguration)
{
    Command(IDM_ADD_TCP);
    FirstColumn().SetWidth(222, true);
    SelectField(ProtocolId::Tcp, "Flags");
    PressKey(VK_RIGHT);
    const int rows[] = {Tree(ProtocolId::IPv4).GetRowCount(), Tree(ProtocolId::Tcp).GetRowCount()};
    const KPoint bar = RawPane().Bounds().TopLeft().Moved(200, -9);
    Drag(View(), bar, bar.Moved(0, -80));
    const int rawHeight = RawPane().Bounds().Height();
    TakeModified();
    RawPane().Item(IDC_BYTES_PER_LINE).Focus();
    Type("3");
    EXPECT_TRUE(TakeModified());

    Open(Save());
    EXPECT_EQ(List().GetCurrentRow(), 1);
    EXPECT_EQ(Sections(), (Texts{"Ethernet", "IPv4", "TCP", "Payload"}));
    EXPECT_EQ(FirstColumn().GetWidth(), 222);
    EXPECT_EQ(Tree(ProtocolId::IPv4).GetRowCount(), rows[0]);
    EXPECT_EQ(Tree(ProtocolId::Tcp).GetRowCount(), rows[1]);
    EXPECT_NEAR(RawPane().Bounds().Height(), rawHeight, 1);
    EXPECT_EQ(RawBytes().GetBytesPerLine(), 32);
    EXPECT_EQ(RawPane().Item(IDC_BYTES_PER_LINE).Text(), "32 Byte");
    EXPECT_FALSE(TakeModified());
}

TEST_F(ViewState, OpensInTheRectangleThatTheWindowHadLast)
{
    const KRect whole = View().Parent().ClientRect();
    const KRect smaller(whole.TopLeft(), KSize(whole.Width() - 170, whole.Height() - 90));
    View().Move(smaller);
    const NHost::KBlockRecord saved = Save();
    Open(saved);
    EXPECT_EQ(View().Bounds(), smaller);

    // A new block has no rectangle, and a damaged one may have an empty rectangle. Both open over the whole parent.
    NHost::KBlockRecord emptied = saved;
    for (NHost::KRecord& child : emptied.record.children) {
        if (const std::string* key = child.FindValue("key"); key && *key == std::to_string(FourCC("rect")))
            child.SetValue("intVal", "0");
    }
    for (const NHost::KBlockRecord& block :
         {NHost::KBlockRecord{saved.channel, {KPacketBuilder::kProgramId}}, emptied}) {
        Open(block);
        EXPECT_EQ(View().Bounds(), whole);
    }
}

TEST_F(ViewState, OfTheListIsDroppedOnlyBesideAChecksumDefault)
{
    FirstColumn().SetWidth(222, true);
    const NHost::KBlockRecord saved = Save();
    for (const auto& [flag, width] : {std::pair("0", 140), std::pair("1", 140), std::pair("yes", 222)}) {
        NHost::KBlockRecord block = saved;
        block.record.values.emplace_back("AutoChecksumCalcFlag", flag);
        Open(block);
        EXPECT_EQ(FirstColumn().GetWidth(), width) << flag;
    }
}

TEST_F(ViewState, AnyDamageLeavesTheWindowWorking)
{
    const Bytes bytes = BytesOf(Frame());
    const NHost::KBlockRecord saved = Save();
    for (const char* damage : {"-2147483648", "-1", "0", "1", "2147483647"}) {
        SCOPED_TRACE(damage);
        NHost::KBlockRecord block = saved;
        for (NHost::KRecord& child : block.record.children) {
            for (auto& [name, value] : child.values)
                value = name == "intVal" ? damage : value;
        }
        Open(block);
        Command(IDM_ADD_ARP);
        PaintNow(View());
        EXPECT_EQ(Sections(), (Texts{"Ethernet", "ARP", "Payload"}));
        EXPECT_TRUE(View().ClientRect().Contains(RawPane().Bounds().TopLeft()) || !RawPane().IsVisible());
        EXPECT_EQ(BytesOf(Frame(0)), bytes);
    }
}

TEST_F(ViewState, OutlivesTheWindowWhichLeaksNothing)
{
    Command(IDM_ADD_ARP);
    const HWND parent = View().Parent();
    EXPECT_TRUE(LeaksNothing([&] {
        Host().Block().DestroyView();
        PaintNow(Host().Block().CreateView(parent));
        PumpMessages();
    }));
    EXPECT_EQ(Block().GetEngine().GetFrame(), &Frame(1));
}

using ViewHelp = KViewTest;

TEST_F(ViewHelp, ComesFromTheHostForAnyPane)
{
    const HELPINFO request{.cbSize = sizeof request};
    List().Send(WM_HELP, 0, &request);
    EXPECT_EQ(Host().HelpTopics(), std::vector{HelpTopic::PacketBuilder});
}

} // namespace
