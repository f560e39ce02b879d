/*
 * Drives the outline's column header with mouse, menu and command messages and compares the
 * outcome with literal strings and single pixels. Each test sets up columns or a header style,
 * acts on the header, then reads the result back through Layout, Rows or PixelAt. The steps of a
 * test build on each other, so taking one out changes what the later ones must expect. KMenuUser
 * answers the column menu, which would otherwise wait for a user.
 */
#include "framework/window/DC.h"
#include "framework/window/Gdi.h"
#include "tests/ui/outline/OutlineFixture.h"
#include "ui/support/HookWnd.h"

namespace {

/// Reads the menu that a window opens, and chooses an entry of it by its initial.
class KMenuUser : public CHookWnd {
public:
    KMenuUser(KWindow& window, char choice) : mChoice(choice) { HookWindow(window); }

    /// The command and the text of each entry, with a '*' after those that are ticked.
    std::string entries;

private:
    LRESULT WindowProc(const KMessage& message) override
    {
        if (message.id == WM_INITMENUPOPUP) {
            Read(reinterpret_cast<HMENU>(message.wParam));
            // Posted, not sent: the menu is not on the screen yet, and its own message loop
            // fetches the character later. Without it the menu would stay open and the click that
            // opened it would not return.
            GetHookedWindow()->Post(WM_CHAR, mChoice);
        }
        return Default();
    }

    void Read(HMENU menu)
    {
        for (int position = 0; position < GetMenuItemCount(menu); ++position) {
            char text[32];
            GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
            const bool ticked = GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED;
            entries += std::to_string(GetMenuItemID(menu, position)) + text + (ticked ? "* " : " ");
        }
    }

    char mChoice;
};

class OutlineHeader : public KOutlineFixture {
protected:
    // The leading :: is needed because this member hides the free function. Height 9 is the middle
    // of the 18 pixel header.
    void Drag(int from, int to) { ::Drag(header, {from, 9}, {to, 9}); }

    /// The initial and the width of each shown column.
    std::string Layout() const
    {
        std::string text;
        for (const auto& span : header.GetShownColumns())
            text += span.column->GetTitle().GetAt(0) + std::to_string(span.right - span.left);
        return text;
    }
};

TEST_F(OutlineHeader, AClickSortsEveryLevelAndKeepsTheSelection)
{
    header.SetStyle(KOMColumnHeader::kReorder);
    sample.AddControlColumns();
    Item(5).value = nullptr;
    view.SelectRow(4, false, false);
    // A move of 5 pixels still counts as a click, even with kReorder set. Ascending, c comes first
    // as it has no value, then b with 1 and a with 3; within a, a2 with x goes before a1 with y
    // and takes its child along.
    Drag(kValueX, kValueX + 5);
    EXPECT_EQ(Rows(), "c b* a a2 a2x a1");
    EXPECT_EQ(view.GetCurrentRow(), 1);
    Drag(kValueX, kValueX);
    EXPECT_EQ(Rows(), "a a1 a2 a2x b* c");
    // The mode column does not sort, so the click leaves the sort column as it was.
    Drag(kModeX, kModeX);
    EXPECT_EQ(header.GetSortColumn(), &sample.Column(Sample::kValue));

    Drag(kNameX, kNameX);
    root.Add("ab");
    view.ReloadData();
    EXPECT_EQ(Rows(), "a a1 a2 a2x ab b* c");
    EXPECT_FALSE(sample.Column(Sample::kValue).Has(KOMColumn::kSorted));
}

TEST_F(OutlineHeader, DraggingResizesAndReorders)
{
    sample.AddControlColumns();
    Drag(kNameX, 250);
    // The last column's right edge is at 100 + 100 + 60 + 60 + 60 = 380; pulling it leaves S at
    // 60.
    Drag(380, 300);
    EXPECT_EQ(Layout(), "N100V100M60C60S60");

    header.SetStyle(KOMColumnHeader::kReorder);
    // Each step starts from the layout that the last one left. The first grabs the edge at 100
    // from 2 pixels away and stops at the least width, 12. Dragging N to 140 falls short of the
    // middle of V, at 150, and changes nothing; 160 is past it and swaps the two.
    const std::tuple<int, int, const char*> steps[] = {
        {102, -20, "N12V100M60C60S60"}, {12, 100, "N100V100M60C60S60"}, {50, 140, "N100V100M60C60S60"},
        {50, 160, "V100N100M60C60S60"}, {230, 10, "M60V100N100C60S60"}, {30, 399, "V100N100C60S60M60"},
    };
    for (const auto& [from, to, expected] : steps) {
        Drag(from, to);
        EXPECT_EQ(Layout(), expected) << from << " to " << to;
    }
}

TEST_F(OutlineHeader, TheLastColumnFillsTheWidthDownToItsDefault)
{
    header.SetStyle(KOMColumnHeader::kFit);
    view.Move({0, 0, 350, 178});
    EXPECT_EQ(Layout(), "N100V250");
    Drag(100, 200);
    EXPECT_EQ(Layout(), "N200V150");
    EXPECT_FALSE(view.Style() & WS_HSCROLL);
    // N takes 300 of the 350 pixels, but V does not shrink to 50: it stops at 100, and the total
    // of 400 brings the scroll bar.
    Drag(200, 300);
    EXPECT_TRUE(view.Style() & WS_HSCROLL);
    view.Send(WM_HSCROLL, SB_RIGHT);
    view.Send(WM_HSCROLL, SB_RIGHT);
    EXPECT_EQ(Layout(), "N300V100");
}

TEST_F(OutlineHeader, ADoubleClickOnAnEdgeFitsTheColumnToItsTexts)
{
    Item(3).name = "a name that is far too long for its column";
    SendMouse(header, WM_LBUTTONDBLCLK, {100, 9});
    const KClientDC dc(view);
    const KSelectedObject font(dc, DefaultGuiFont());
    // Row 3 is at level 3, so its text is indented by 3 * 16 pixels. The extent is only comparable
    // because the same font is selected into the DC above.
    EXPECT_EQ(sample.Column(Sample::kName).GetWidth(), 3 * 16 + dc.TextExtent(Item(3).name).cx + 8);
}

TEST_F(OutlineHeader, MenuCommandsHideAndShowColumns)
{
    header.AddColumn("Always", 20, KOMColumn::kAlwaysShown | KOMColumn::kHidden, 1);
    header.AddColumn("Unseen", 20, KOMColumn::kNeverShown, 2);
    header.Send(WM_COMMAND, 1000);
    EXPECT_EQ(Layout(), "N100V100A20");

    header.SetStyle(KOMColumnHeader::kColumnMenu);
    // A command is 1000 plus the column's index. 1000 hides Name; 1002 and 1003 name columns whose
    // visibility is fixed, and 1050 is beyond the last column, so these change nothing.
    for (const WPARAM command : {1000, 1002, 1003, 1003, 1050})
        header.Send(WM_COMMAND, command);
    EXPECT_EQ(Layout(), "V100A20");
    // With Name hidden, Value is the first column and takes over the indent of 16 for level 1.
    EXPECT_EQ(view.GetCellRect(0, &sample.Column(Sample::kValue)).left, 16);
    header.Send(WM_COMMAND, 1000);
    EXPECT_EQ(Layout(), "N100V100A20");
}

TEST_F(OutlineHeader, ARightClickOffersTheColumnsThatCanBeHidden)
{
    header.AddColumn("Always", 20, KOMColumn::kAlwaysShown, 1);
    header.AddColumn("Unseen", 20, KOMColumn::kNeverShown, 2);
    header.AddColumn("&Extra", 20, KOMColumn::kHidden, 3);
    KMenuUser user(header, 'e');
    SendMouse(header, WM_RBUTTONDOWN, {kNameX, 9});
    EXPECT_EQ(user.entries, "");

    header.SetStyle(KOMColumnHeader::kColumnMenu);
    SendMouse(header, WM_RBUTTONDOWN, {kNameX, 9});
    // Always and Unseen are left out, yet they keep their indexes 2 and 3, so Extra is 1004. Its
    // '&' is part of the title and therefore its initial in Layout.
    EXPECT_EQ(user.entries, "1000Name* 1001Value* 1004&Extra ");
    EXPECT_EQ(Layout(), "N100V100A20&20");
}

TEST_F(OutlineHeader, LoadingSkipsTheColumnsThatAreGoneAndLeavesTheUnmentioned)
{
    header.SetStyle(KOMColumnHeader::kReorder);
    KOMUserSettings settings;
    const auto save = [&](uint32_t key, uint32_t value, int position) {
        settings.SetInt(kHeaderId, key, static_cast<int32_t>(value), position);
    };
    // The record at position 0 names a column that does not exist, so its hidden state and its
    // width of 40 must not land on Name, which stands there now.
    save(FourCC("tag_"), FourCC("GONE"), 0);
    save(FourCC("vis_"), 0, 0);
    save(FourCC("wdth"), 40, 0);
    save(FourCC("tag_"), Sample::kValue, 1);
    save(FourCC("wdth"), 70, 1);
    header.LoadSettings(settings);
    EXPECT_EQ(Layout(), "N100V70");
}

TEST_F(OutlineHeader, OnlyASortableTitleSinksWhilePressed)
{
    sample.AddControlColumns();
    // The top line of a title is dark only while it is pressed in. Name sorts and sinks; the mode
    // column does not.
    for (const auto& [x, topEdge] : {std::pair(kNameX, COLOR_BTNSHADOW), std::pair(kModeX, COLOR_BTNHIGHLIGHT)}) {
        SendMouse(header, WM_LBUTTONDOWN, {x, 9});
        EXPECT_EQ(PixelAt(header, {x, 0}), GetSysColor(topEdge)) << x;
        SendMouse(header, WM_LBUTTONUP, {x, 9});
        EXPECT_EQ(PixelAt(header, {x, 0}), GetSysColor(COLOR_BTNHIGHLIGHT)) << x;
    }
    // The strip right of the last column is framed too.
    EXPECT_EQ(PixelAt(header, {390, 17}), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(OutlineHeader, AnArrowAfterTheTitleShowsTheDirectionWhereItHasRoom)
{
    const KClientDC dc(header);
    const KSelectedObject font(dc, DefaultGuiFont());
    // The x at which the arrow is probed, 3 pixels above and below the middle. It depends on the
    // width of the title, hence the header's font in the DC.
    const int tipX = 2 + dc.TextExtent("Name").cx + 11;
    const auto arrow = [&] {
        const auto isInked = [&](int y) { return PixelAt(header, {tipX, y}) == GetSysColor(COLOR_GRAYTEXT); };
        return std::string(isInked(9 - 3) ? "up" : "") + (isInked(9 + 3) ? "down" : "");
    };
    EXPECT_EQ(arrow(), "");
    Click(header, {10, 9});
    EXPECT_EQ(arrow(), "up");
    Click(header, {10, 9});
    EXPECT_EQ(arrow(), "down");
    sample.Column(Sample::kName).SetWidth(tipX + 4, true);
    EXPECT_EQ(arrow(), "");
}

TEST_F(OutlineHeader, ADraggedColumnHasAGhostAndAMarkUntilTheMouseIsLost)
{
    // The drag from 50 to 160 shifts the ghost of N by 110, to 110 up to 210. At 205 it lies over
    // the empty strip past V; 198 is beside V's right edge, where N would land.
    const KPoint inGhost(205, 9);
    const KPoint inMark(198, 9);
    header.SetStyle(KOMColumnHeader::kReorder);
    SendMouse(header, WM_LBUTTONDOWN, {50, 9});
    SendMouse(header, WM_MOUSEMOVE, {160, 9});
    EXPECT_EQ(PixelAt(header, inGhost), RGB(180, 180, 180));
    EXPECT_EQ(PixelAt(header, inMark), GetSysColor(COLOR_HIGHLIGHT));

    // Losing the capture ends the drag, so the button going up at 160 no longer swaps the columns.
    ReleaseCapture();
    SendMouse(header, WM_LBUTTONUP, {160, 9});
    EXPECT_EQ(PixelAt(header, inGhost), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelAt(header, inMark), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Layout(), "N100V100");
}

} // namespace
