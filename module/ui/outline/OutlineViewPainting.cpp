/*
 * Paints the outline from back to front: window background, sorted columns, cells row by row, the
 * insertion mark and finally the extras. Each paint first widens the columns that wait to be
 * measured, and afterwards refreshes the header. Measuring draws the cells for real and reads how
 * far they reached, so it follows the same drawing code as the painting.
 */
#include "ui/outline/OutlineView.h"

#include "framework/window/Shapes.h"
#include "ui/support/BufferedPaint.h"

namespace {

constexpr int kCollapsedGlyph = 0;
constexpr int kExpandedGlyph = 1;
constexpr int kMarkArrowSize = 2;

void DrawInsertionMark(const KDC& dc, KPoint start, int right, KOMOutlineView::MarkColor markColor)
{
    const COLORREF color = markColor == KOMOutlineView::MarkColor::Red ? RGB(255, 0, 0) : RGB(0, 0, 0);
    dc.Fill(KRect(start.x, start.y, right, start.y + 1), color);
    // The triangle's tip touches the start of the line: for (20, 50) the other corners are (18,
    // 48) and (18, 52).
    DrawTriangle(dc, start, start.Moved(-kMarkArrowSize, -kMarkArrowSize), start.Moved(-kMarkArrowSize, kMarkArrowSize),
                 color);
}

} // namespace

LRESULT KOMOutlineView::OnPaint()
{
    MeasureColumns();
    PaintBuffered(*this, [&](const KDC& dc) { Paint(dc); });
    mHeader.Refresh();
    return 0;
}

/// Widens the columns whose edge was double-clicked to the texts of as many rows from the top as fit into the window.
void KOMOutlineView::MeasureColumns()
{
    for (const KColumnPtr& column : KColumnList::KColumns(mHeader.GetColumns())) {
        KOMLabelCell* label = column->GetLabelCell();
        if (!label || !label->IsMeasuring())
            continue;

        const KClientDC dc(*this);
        const KOutlineGeometry geometry = GetGeometry();
        // In view coordinates, like the cell's rectangle. A column at 100 in a view scrolled by 30
        // starts at 70, so a cell that reaches 190 needs 120. A column already wider than that
        // keeps its width.
        const int left = mHeader.GetColumnLeft(column.get()) - geometry.scrollX;
        for (int row = 0; row < GetRowCount() && row <= geometry.FittingRows(); ++row) {
            UseCell(row, column, dc, [&](KOMCell& cell) {
                cell.Draw();
                column->SetWidth(std::max<int>(column->GetWidth(), cell.GetRect().right - left), false);
            });
        }
        // Cleared before Refresh, or the paint that it causes would measure the column again.
        label->SetMeasuring(false);
        if (mHeader.GetStyle() & KOMColumnHeader::kFit)
            mHeader.FitColumns(column.get() == mHeader.GetLastShownColumn());
        Refresh();
    }
}

void KOMOutlineView::Paint(const KDC& dc)
{
    const KOutlineGeometry geometry = GetGeometry();
    const std::vector<KColumnList::KSpan> spans = mHeader.GetShownColumns();

    dc.Fill(KRect({}, geometry.client), GetSysColor(COLOR_WINDOW));
    for (const auto& span : spans) {
        // Filled over the whole height, so the colour goes on below the last row.
        if (span.column->Has(KOMColumn::kSorted))
            dc.Fill(KRect(span.left, 0, span.right, geometry.client.cy).Moved(-geometry.scrollX, 0),
                    span.column->GetBackground());
    }
    for (int row = geometry.firstRow; geometry.IsOnScreen(row); ++row) {
        for (const auto& span : spans)
            PaintCell(dc, geometry, row, span);
    }
    // Drawn after the cells, which would otherwise cover it.
    if (mDrag.place.IsMarked())
        DrawInsertionMark(dc, geometry.MarkStart(mDrag.place), geometry.client.cx, mDrag.color);
    PaintExtras(dc);
}

void KOMOutlineView::PaintCell(const KDC& dc, const KOutlineGeometry& geometry, int row, const KColumnList::KSpan& span)
{
    // Indentation, glyph and image may all need more room than the column has.
    const KSavedDC saved(dc);
    const KRect rowRect = geometry.RowRect(row);
    // IntersectClipRect can only narrow the clip region. Without the saved DC, each cell would be
    // clipped to what it shares with the cells before it, which is nothing for a neighbour.
    IntersectClipRect(dc, span.left - geometry.scrollX, rowRect.top, span.right - geometry.scrollX, rowRect.bottom);

    if (span.column.get() == mHeader.GetFirstShownColumn() && mRows.HasChildren(row))
        mGlyphs.Draw(dc, IsRowExpanded(row) ? kExpandedGlyph : kCollapsedGlyph, geometry.GlyphRect(row).TopLeft());

    // While an insertion mark is shown, no row is painted as selected, and the focus rectangle
    // goes too, as it depends on the same flag.
    const bool selected = IsRowSelected(row) && !mDrag.place.IsMarked();
    UseCell(row, span.column, dc, [&](KOMCell& cell) {
        // A column's cell serves all its rows, so these states are set anew before each drawing.
        cell.SetSelected(selected && !HasStyle(kNoHighlight));
        cell.SetViewFocused(mHasFocus);
        cell.SetShowFocusRect(selected && mHasFocus && !HasStyle(kNoFocusRect) && span.column == GetKeyColumn());
        cell.Draw();
    });
}
