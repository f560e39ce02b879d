#include "ui/controls/ErrorProvider.h"
#include "tests/ui/outline/support/SampleOutline.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/TestWindow.h"

#include <gtest/gtest.h>

namespace {

/// Three rows whose values are checked each time that their cell is prepared.
struct ErrorProvider : testing::Test, KOMOutlineView::KIDataSource {
    ErrorProvider()
    {
        outline.Create({.parent = parent, .rect = {30, 40, 330, 240}});
        view.SetDataSource(this);
        view.ReloadData();
        errors.Attach(view);
    }

    int GetChildCount(KOMOutlineView&, KOMObject* item) override { return item ? 0 : 3; }
    KRef<KOMObject> GetChild(KOMOutlineView&, KOMObject*, int) override { return MakeRef<KOMString>(""); }
    KRef<KOMObject> GetCell(KOMOutlineView&, KOMObject* item, KOMColumn& column, KOMCell* cell) override
    {
        if (column.GetId() == KSampleOutline::kValue && messages.contains(cell->GetRow()))
            errors.SetError(cell, messages[cell->GetRow()]);
        else
            errors.ClearError(cell);
        return item;
    }

    KPoint Middle(int row, uint32_t column) { return view.GetCellRect(row, &outline.Column(column)).Center(); }

    std::string TipOver(int row, uint32_t column = KSampleOutline::kValue)
    {
        PaintNow(view);
        MovePointer(view, Middle(row, column));
        FireTimer(view, 1);
        return errors.GetToolTip().IsVisible() ? errors.GetToolTip().Text() : "none";
    }

    KTestWindow parent;
    std::map<int, std::string> messages = {{0, "Too big"}, {2, "No address"}};
    KSampleOutline outline;
    KOMOutlineView& view = outline.view;
    KErrorProvider errors{view};
};

TEST_F(ErrorProvider, ColoursOnlyTheMarkedCells)
{
    errors.SetError(nullptr, "Ignored");
    EXPECT_EQ(PixelAt(view, Middle(2, KSampleOutline::kValue)), RGB(183, 0, 50));
    EXPECT_EQ(PixelAt(view, Middle(1, KSampleOutline::kValue)), GetSysColor(COLOR_WINDOW));
}

TEST_F(ErrorProvider, ShowsEachCellsLatestMessage)
{
    EXPECT_EQ(TipOver(0), "Too big");
    EXPECT_EQ(TipOver(0, KSampleOutline::kName), "none");
    EXPECT_EQ(TipOver(2), "No address");
    messages = {{0, "Too small"}};
    EXPECT_EQ(TipOver(0), "Too small");
    EXPECT_EQ(TipOver(2), "none");
}

} // namespace
