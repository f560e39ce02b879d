/*
 * Checks how the outline builds, finds, selects, scrolls, exports and stores its rows. The tests
 * change the sample's items or call the view, then compare the rows as one string, in which '*'
 * marks the selected ones. A change to the items shows only after ReloadData or ReloadRow, and
 * several tests rely on the view holding the old rows until then. The tests of saved state write
 * the view's settings, then load them again into a new view or with damaged values.
 */
#include "tests/ui/outline/OutlineFixture.h"

namespace {

using OutlineRows = KOutlineFixture;

TEST_F(OutlineRows, ExportsAllColumnsAsTheWindowText)
{
    sample.Column(Sample::kValue).SetVisible(false);
    root.children[1] = nullptr;
    view.ReloadData();
    // One line per row: a '#' for each level below the first, a tab between the columns, and empty
    // texts for the null item. The hidden column is exported too.
    EXPECT_EQ(view.Text(), "a\t3\n#a1\ty\n#a2\tx\n##a2x\t\n\t\nc\t2\n");
    // Not the real length, which is 29 here, but a fixed answer.
    EXPECT_EQ(view.Send(WM_GETTEXTLENGTH), 65535);
}

TEST_F(OutlineRows, ExportSaysSoWhenTheBufferIsTooSmall)
{
    FillList(100);
    const size_t length = view.GetOutlineText().size();
    // The size includes the terminator. One short of the full text, a message of 126 characters
    // takes its place; below 127 not even that fits, and the result is an empty string.
    const std::pair<size_t, size_t> cases[] = {{length + 1, length}, {length, 126}, {127, 126}, {126, 0}, {1, 0}};
    for (const auto& [size, expected] : cases) {
        // One character more than the view is told of. It must still be '?' at the end, which
        // shows that nothing was written past the size.
        std::string buffer(size + 1, '?');
        EXPECT_EQ(view.Send(WM_GETTEXT, size, buffer.data()), LRESULT(expected)) << size;
        EXPECT_EQ(buffer.find('\0'), expected) << size;
        EXPECT_EQ(buffer.back(), '?');
    }
    EXPECT_EQ(view.Send(WM_GETTEXT, 10, 0), 0);
}

TEST_F(OutlineRows, FindsItsWayThroughTheTree)
{
    EXPECT_EQ(view.GetRowLevel(3), 3);
    // Row 6 is one past the end and counts as level 1; from there the search for level 1 goes back
    // to row 5. Row 7 is too far and finds nothing.
    EXPECT_EQ(view.GetRowLevel(6), 1);
    EXPECT_EQ(view.GetParentRow(2), 0);
    EXPECT_EQ(view.GetParentRow(4), kNoRow);
    EXPECT_TRUE(view.IsAncestorRow(0, 3));
    EXPECT_FALSE(view.IsAncestorRow(1, 3));
    EXPECT_FALSE(view.IsAncestorRow(3, 3));
    EXPECT_EQ(view.FindRowAtLevel(3, 2), 2);
    EXPECT_EQ(view.FindRowAtLevel(6, 1), 5);
    EXPECT_EQ(view.FindRowAtLevel(7, 1), kNoRow);
    EXPECT_EQ(view.FindRow(nullptr), kNoRow);
    // Row 3 spans 18 + 3 * 16 = 66 to 82 and starts at 3 * 16 = 48. A null column means the whole
    // row up to the view's edge.
    EXPECT_EQ(view.GetCellRect(3, &sample.Column(Sample::kName)), KRect(48, 66, 100, 82));
    EXPECT_EQ(view.GetCellRect(3, &sample.Column(Sample::kValue)), KRect(100, 66, 200, 82));
    EXPECT_EQ(view.GetCellRect(3, nullptr), KRect(48, 66, 400, 82));
    EXPECT_EQ(view.HitTestRow({0, 18}), kNoRow);
    // The rows end at 114. Below them the answer is 6, the row count, not kNoRow.
    EXPECT_EQ(view.HitTestRow({0, 170}), 6);
}

TEST_F(OutlineRows, StateFollowsTheItemObjectThroughAReload)
{
    view.ExpandRow(2, Mode::Collapse);
    view.SelectRow(3, false, false);
    // The item says expanded while the view has the row collapsed. For an object it already knows,
    // the view's own state wins.
    Item(2).expanded = true;
    std::ranges::reverse(root.children);
    view.ReloadData();
    EXPECT_EQ(Rows(), "c b* a a1 a2");
    EXPECT_EQ(view.GetCurrentRow(), 1);

    // A copy with the same contents is a different object, so the selection is not carried over to
    // it.
    root.children[1] = MakeRef<KSampleItem>(Item(1));
    Heard({});
    view.ReloadData();
    EXPECT_EQ(Rows(), "c b a a1 a2");
    EXPECT_EQ(Heard({"Rows", "Selection"}), "Rows 0; Rows 1; Rows 2; Rows 3; Rows 4; Rows 5");

    root.children.resize(1);
    view.ReloadData();
    EXPECT_EQ(view.GetCurrentRow(), kNoRow);
}

TEST_F(OutlineRows, NewItemsTakeTheirStoredStateAndReloadRowFetchesOneLevel)
{
    KSampleItem& closed = Item(0).Add("closed");
    closed.Add("unseen");
    closed.expanded = false;
    // The view already has a2 open, and ReloadRow(0) fetches only the direct children of a, so
    // this one does not appear. The new item closed does, folded as its field says.
    Item(2).Add("later");
    view.ReloadRow(0);
    EXPECT_EQ(Rows(), "a a1 a2 a2x closed b c");
}

TEST_F(OutlineRows, CollapsingTakesTheSelectionOutOfTheBranch)
{
    view.SelectRow(3, false, false);
    Heard({});
    EXPECT_TRUE(view.ExpandRow(0, Mode::Collapse));
    EXPECT_EQ(Rows(), "a* b c");
    EXPECT_EQ(Heard({"Collapse", "Selection"}), "Collapse a; Selection 0; Selection 0");
    EXPECT_FALSE(view.ExpandRow(0, Mode::Collapse));

    view.SelectRow(2, false, false);
    on["Expand"] = Refuse;
    // True does not mean that rows appeared: the owner refuses here, and a stays closed.
    EXPECT_TRUE(view.ExpandRow(0, Mode::Expand));
    EXPECT_EQ(Rows(), "a b c*");
    EXPECT_TRUE(view.ExpandRow(0, Mode::Toggle));
    EXPECT_EQ(Rows(), "a a1 a2 a2x b c*");
    // Three rows open above c, so the current row moves from 2 to 5.
    EXPECT_EQ(view.GetCurrentRow(), 5);
}

TEST_F(OutlineRows, ExtendsTheSelectionOnlyWithTheStyle)
{
    view.SelectRow(0, false, false);
    view.SelectRow(4, true, false);
    EXPECT_EQ(Rows(), "a a1 a2 a2x b* c");

    view.SetStyle(View::kMultipleSelection);
    // The ends may come in either order. Extending by row 4, which is already selected, takes it
    // out again but still makes it the current row; the selected object is then a1, the first one
    // left.
    view.SelectRange(2, 1, true, false);
    view.SelectRow(4, true, false);
    EXPECT_EQ(Rows(), "a a1* a2* a2x b c");
    EXPECT_EQ(view.GetCurrentRow(), 4);
    EXPECT_EQ(view.GetSelectedObject(), &Item(1));

    Heard({});
    // Selecting no row clears everything, even when asked to extend.
    EXPECT_FALSE(view.SelectRange(kNoRow, kNoRow, true, true));
    EXPECT_EQ(view.GetSelectedObject(), nullptr);
    EXPECT_EQ(Heard({"Selection"}), "Selection -1");
}

TEST_F(OutlineRows, ScrollsByBarWheelAndSelection)
{
    FillList(50);
    // A page is 11 rows, so 1 becomes 12. From 30 a page down would reach 41 but stops at 50 - 10
    // = 40, where the last row is at the bottom.
    const std::pair<WPARAM, int> requests[] = {{SB_LINEDOWN, 1},  {SB_PAGEDOWN, 12},
                                               {SB_LINEUP, 11},   {MAKEWPARAM(SB_THUMBTRACK, 30), 30},
                                               {SB_PAGEDOWN, 40}, {SB_PAGEUP, 29}};
    for (const auto& [request, expected] : requests) {
        view.Send(WM_VSCROLL, request);
        EXPECT_EQ(FirstRow(), expected) << request;
    }
    // Two and a half notches move up by 6 rows, three for each whole notch; the half does not
    // scroll.
    view.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA + 60));
    EXPECT_EQ(FirstRow(), 23);

    // From first row 23 the view shows up to row 32, so 33 scrolls by just one. No row changes
    // nothing, and a row past the end scrolls to the end.
    const std::pair<int, int> shown[] = {{32, 23}, {33, 24}, {5, 5}, {-1, 5}, {99, 40}};
    for (const auto& [row, expected] : shown) {
        view.EnsureVisible(row);
        EXPECT_EQ(FirstRow(), expected) << row;
    }

    FillList(10);
    EXPECT_EQ(FirstRow(), 0);
    EXPECT_FALSE(view.Style() & WS_VSCROLL);
    TurnWheel(view, {}, 1);
    // With nothing to scroll, the wheel is handed on to the parent.
    EXPECT_EQ(parent.Received(WM_MOUSEWHEEL).size(), 1u);
}

TEST_F(OutlineRows, HeaderAndHitsFollowTheHorizontalScroll)
{
    sample.AddControlColumns();
    view.Move({0, 0, 150, 178});
    view.Send(WM_HSCROLL, SB_PAGERIGHT);
    view.Send(WM_HSCROLL, SB_LINELEFT);
    // A page is the view's width, 150, and a line is one pixel.
    EXPECT_EQ(ScrolledX(), 149);
    EXPECT_EQ(header.Bounds(), KRect(-149, 0, 150, 18));
    // The third column starts at 200, less the 149 scrolled, so the rectangle is in the view's
    // coordinates.
    EXPECT_EQ(header.GetColumnRect(2), KRect(51, 0, 111, 18));

    Click(view, At(kCycleBoxX - 149, 1));
    EXPECT_TRUE(Item(1).cycle->GetChecked());
}

TEST_F(OutlineRows, SavesItsStateUnderTheKnownKeys)
{
    FillList(50);
    header.SetStyle(KOMColumnHeader::kReorder);
    header.MoveColumn(&sample.Column(Sample::kValue), 0);
    sample.Column(Sample::kName).SetWidth(500, true);
    PumpMessages();
    view.SelectRow(20, false, false);
    view.EnsureVisible(30);
    view.Send(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 70));
    // Read, not worked out, because the horizontal scroll bar takes some of the height.
    const int firstRow = FirstRow();

    KOMUserSettings settings;
    view.SaveSettings(settings);
    // The keys are written out as numbers, so a changed key fails here. The default of -9 tells a
    // missing record from a saved 0.
    EXPECT_EQ(settings.GetInt(kViewId, 0x706F7379, -9), firstRow);
    EXPECT_EQ(settings.GetInt(kViewId, 0x706F7378, -9), 70);
    EXPECT_EQ(settings.GetInt(kViewId, 0x00726F77, -9), 20);
    EXPECT_EQ(settings.GetInt(kHeaderId, FourCC("tag_"), -9, 1), int(Sample::kName));
    EXPECT_EQ(settings.GetInt(kHeaderId, FourCC("wdth"), -9, 1), 500);
    // Three records for the view and five for each of the two columns.
    EXPECT_EQ(settings.GetCount(), 3u + 2 * 5);

    view.Destroy();
    sample.Create({.parent = parent, .rect = {0, 0, 400, 178}, .id = kViewId}, kHeaderId);
    view.LoadSettings(settings);
    EXPECT_EQ(header.GetColumn(0)->GetId(), Sample::kValue);
    EXPECT_EQ(header.GetTotalWidth(), 600);
    EXPECT_EQ(std::tuple(FirstRow(), ScrolledX(), view.GetCurrentRow()), std::tuple(firstRow, 70, 20));

    // Empty settings reset the scroll position and the current row instead of leaving them.
    view.LoadSettings(KOMUserSettings());
    EXPECT_EQ(std::tuple(FirstRow(), ScrolledX(), view.GetCurrentRow()), std::tuple(0, 0, 0));
}

TEST_F(OutlineRows, DamagedStateStillGivesAUsableLayout)
{
    for (const int32_t bad : {0, -5, INT32_MIN, INT32_MAX}) {
        KOMUserSettings settings;
        view.SaveSettings(settings);
        for (const auto& record : settings) {
            // The column ids stay intact; records with an unknown id would be skipped and their
            // bad values never tried.
            if (record.key != NViewKey::kColumnId)
                record.value->SetInt(bad);
        }
        view.LoadSettings(settings);
        PumpMessages();
        // Both columns fall back to 100. The six rows fit in the view, so any stored scroll
        // position ends at 0.
        EXPECT_EQ(header.GetTotalWidth(), 200) << bad;
        EXPECT_EQ(std::pair(FirstRow(), ScrolledX()), std::pair(0, 0)) << bad;
        EXPECT_EQ(view.GetCurrentRow(), bad == 0 ? 0 : kNoRow) << bad;
        EXPECT_FALSE(sample.Column(Sample::kName).Has(KOMColumn::kSorted) &&
                     sample.Column(Sample::kValue).Has(KOMColumn::kSorted));
    }
}

} // namespace
