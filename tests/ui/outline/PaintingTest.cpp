/*
 * Checks what the outline paints by reading single pixels, and where its texts and tips appear.
 * The points are worked out from the fixed geometry of the fixture: an 18 pixel header, rows of 16
 * pixels and an indent of 16 per level. They lie beside the texts, so that a pixel shows a
 * background, a glyph or a mark. The last test builds a second outline and uses its resources from
 * creation to destruction.
 */
#include "tests/ui/outline/OutlineFixture.h"
#include "tests/ui/support/Leaks.h"

namespace {

using OutlinePainting = KOutlineFixture;

TEST_F(OutlinePainting, BackgroundsShowSelectionFocusAndErrors)
{
    struct Case {
        bool selected, focused, invalid;
        uint32_t style;
        COLORREF expected;
    };
    const COLORREF border = GetSysColor(COLOR_INACTIVEBORDER);
    const Case cases[] = {
        {false, true, false, 0, GetSysColor(COLOR_WINDOW)},
        {true, true, false, 0, GetSysColor(COLOR_HIGHLIGHT)},
        {true, false, false, 0, border == GetSysColor(COLOR_WINDOW) ? RGB(217, 217, 217) : border},
        {true, true, false, View::kNoHighlight, GetSysColor(COLOR_WINDOW)},
        {false, true, true, 0, RGB(183, 0, 50)},
        {true, true, true, 0, RGB(255, 0, 0)},
        {true, false, true, 0, RGB(183, 0, 50)},
    };
    for (const Case& each : cases) {
        view.SetStyle(each.style);
        Item(4).invalid = each.invalid;
        // Row 0 is selected otherwise, so a selection exists in every case and must not colour row
        // 4.
        view.SelectRow(each.selected ? 4 : 0, false, false);
        SetFocus(each.focused ? view.Handle() : parent.Handle());
        EXPECT_EQ(PixelAt(view, At(kValueX, 4)), each.expected) << &each - cases;
        EXPECT_EQ(PixelAt(view, At(300, 4)), GetSysColor(COLOR_WINDOW));
    }
}

TEST_F(OutlinePainting, TheSortColumnIsShadedToTheBottom)
{
    Click(header, {kNameX, 9});
    for (const KPoint shaded : {At(2, 3), At(kNameX, 3), At(kNameX, 9)})
        EXPECT_EQ(PixelAt(view, shaded), RGB(247, 247, 247));
    EXPECT_EQ(PixelAt(view, At(kValueX, 9)), GetSysColor(COLOR_WINDOW));
}

TEST_F(OutlinePainting, GlyphsShowTheStateAndImagesMakeRoom)
{
    // The top of the upright stroke, which only the plus has.
    const KPoint stroke(8, 18 + 4);
    const COLORREF expanded = PixelAt(view, stroke);
    view.ExpandRow(0, Mode::Collapse);
    EXPECT_NE(PixelAt(view, stroke), expanded);

    ASSERT_TRUE(view.LoadColorExpandGlyphs());
    EXPECT_EQ(view.GetImageList()->Count(), 4);
    // Row 0 is collapsed by now, so rows 1 and 2 are b and c at level 1, whose cells start at 16.
    // Image 3 is the last of the four and moves the text by 16; image 4 is out of range, which
    // leaves a margin of 2.
    Item(1).image = 3;
    Item(2).image = 4;
    EXPECT_EQ(view.GetCellAt(1, &sample.Column(Sample::kName))->GetTextRect().left, 16 + 16);
    EXPECT_EQ(view.GetCellAt(2, &sample.Column(Sample::kName))->GetTextRect().left, 16 + 2);
}

TEST_F(OutlinePainting, AnExpandedImageShowsOnlyWhileItsRowIsExpanded)
{
    ASSERT_TRUE(view.LoadColorExpandGlyphs());
    Item(0).image = 0;
    Item(0).expandedImage = 1;
    // The fields are set directly, without the view being told, so it has to be made to repaint.
    view.Refresh();
    // Only the second image, the crossed-out one, has red there.
    const KPoint cross(16 + 13, 18 + 13);
    EXPECT_EQ(PixelAt(view, cross), RGB(216, 28, 36));
    view.ExpandRow(0, Mode::Collapse);
    EXPECT_EQ(PixelAt(view, cross), GetSysColor(COLOR_WINDOW));
}

TEST_F(OutlinePainting, TheInsertionMarkTakesThePlaceOfTheSelection)
{
    view.SelectRow(5, false, false);
    // Both points are nearest to the gap above b, whose border is at 18 + 4 * 16 = 82. The mark is
    // black for level 1 at x 10 and red for level 2 at x 30.
    view.DragOver(&Item(5), {10, 84}, 1);
    EXPECT_EQ(PixelAt(view, {300, 80}), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(view, At(kValueX, 5)), GetSysColor(COLOR_WINDOW));
    view.DragOver(&Item(5), {30, 84}, 1);
    EXPECT_EQ(PixelAt(view, {300, 80}), RGB(255, 0, 0));
    view.DragLeave(&Item(5));
    EXPECT_EQ(PixelAt(view, {300, 80}), GetSysColor(COLOR_WINDOW));
}

TEST_F(OutlinePainting, TipsShowCutOffTextsAndWhatButtonsDo)
{
    sample.AddControlColumns();
    view.Attach(view);
    // The qualified name calls the Attach of KToolTipParent itself.
    view.KToolTipParent::Attach(view);
    Item(4).value->FromText("a text that is far too long for its column");

    MovePointer(view, At(kValueX, 4));
    EXPECT_TRUE(view.GetInPlaceToolTip().IsVisible());
    MovePointer(view, At(kValueX, 5));
    EXPECT_FALSE(view.GetInPlaceToolTip().IsVisible());

    // The tip has to be showing again, or its absence during the edit would prove nothing.
    MovePointer(view, At(kValueX, 4));
    ASSERT_TRUE(view.EditCell(4, &sample.Column(Sample::kValue)));
    EXPECT_FALSE(view.GetInPlaceToolTip().IsVisible());
    view.EndEdit(false);

    for (const auto& [x, shown] : {std::pair(kModeX, false), std::pair(kSendX, true)}) {
        MovePointer(view, At(x, 1));
        FireTimer(view, 1);
        EXPECT_EQ(view.GetToolTip().IsVisible(), shown);
    }
}

TEST_F(OutlinePainting, LeaksNothing)
{
    EXPECT_TRUE(::LeaksNothing([&] {
        Sample other;
        other.root.Add("branch").Add("leaf");
        other.Create({.parent = parent, .rect = {0, 200, 400, 400}});
        other.AddControlColumns();
        other.view.Attach(other.view);
        other.view.LoadExpandGlyphs();
        other.view.LoadColorExpandGlyphs();
        other.Column(Sample::kValue).GetLabelCell()->SetFont(false, "Courier New");
        other.view.ReloadData();
        Click(other.view.GetColumnHeader(), {kNameX, 9});
        other.listEditor.SetEditable(true);
        for (const uint32_t column : {Sample::kValue, Sample::kMode}) {
            // Closes the editor of the round before. The last one stays open, so the outline is
            // also destroyed in the middle of an edit.
            other.view.EndEdit(true);
            EXPECT_TRUE(other.view.EditCell(1, &other.Column(column)));
            PaintNow(other.view);
        }
    }));
}

} // namespace
