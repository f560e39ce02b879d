#include "ui/outline/OutlineGeometry.h"

#include <algorithm>

namespace {

/// The rim of a glyph's cell still belongs to the gaps around the row.
constexpr int kGlyphDropMargin = 3;

} // namespace

int KOutlineGeometry::RowAtY(int y) const
{
    return y <= headerHeight ? kNoRow : std::min(firstRow + (y - headerHeight) / rowHeight, rows.Count());
}

KRect KOutlineGeometry::GlyphRect(int row) const
{
    const int left = ContentLeft(row) - glyphOffset.cx;
    return KRect(left, RowTop(row) + glyphOffset.cy, left + glyphWidth, RowTop(row) + rowHeight);
}

int KOutlineGeometry::FirstRowToShow(int row) const
{
    if (row < firstRow + PageRows() - 1)
        return std::min(row, firstRow);
    // In a view of less than two rows that would scroll past the row.
    return std::min(row - PageRows() + 2, row);
}

KDropPlace KOutlineGeometry::DropPlaceAt(KPoint point) const
{
    if (IsOnBranchGlyph(point)) {
        const int parent = RowAtY(point.y);
        return {parent + 2, rows.GetLevel(parent) + 1};
    }
    const int rowBelow = std::min(std::max(RowAtY(point.y + rowHeight / 2), firstRow), rows.Count());
    if (rowBelow < 1 || indent <= 0)
        return {rowBelow + 1, 1};
    const int levelAtX = (point.x + scrollX - indent / 2) / indent + 1;
    return {rowBelow + 1, std::min(levelAtX, rows.GetLevel(rowBelow - 1) + 1)};
}

bool KOutlineGeometry::IsOnBranchGlyph(KPoint point) const
{
    const int row = RowAtY(point.y);
    const KRect glyphCell(KPoint(ContentLeft(row) - indent, RowTop(row)), KSize(indent, rowHeight));
    return rows.HasChildren(row) && glyphCell.Deflated(kGlyphDropMargin, kGlyphDropMargin).Contains(point);
}

KPoint KOutlineGeometry::MarkStart(KDropPlace place) const
{
    return KPoint(indent * place.level - scrollX, std::max((place.position - firstRow) * rowHeight, headerHeight));
}
