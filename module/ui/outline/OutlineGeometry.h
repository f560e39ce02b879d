#pragma once

#include "framework/window/Geometry.h"
#include "ui/outline/VisibleRows.h"

#include <algorithm>

/// The sizes of an outline, in pixels.
struct KOutlineMetrics {
    int rowHeight;
    int headerHeight;
    /// For each level of the tree.
    int indent;
    int glyphWidth;
    /// The expand glyph's corner lies that far left of its row's content, and that far below the row's top.
    KSize glyphOffset;
};

/// Where a dragged row would go. Position p is the gap above row p - 1, and the level is the one that it would have.
struct KDropPlace {
    int position = -1;
    int level = -1;

    bool IsMarked() const { return position >= 0 && level >= 1; }
    bool operator==(const KDropPlace&) const = default;
};

/// Where an outline's rows lie in its client area, at one size and one scroll position.
struct KOutlineGeometry : KOutlineMetrics {
    const KVisibleRows& rows;
    KSize client;
    int firstRow;
    int scrollX;

    /// What the keys and the scroll bar take for a page. The header counts in.
    int PageRows() const { return client.cy / rowHeight; }
    /// The whole rows that fit below the header.
    int FittingRows() const { return (client.cy - headerHeight) / rowHeight; }
    bool AllRowsFit() const { return rows.Count() <= std::max(FittingRows(), 0); }

    int RowTop(int row) const { return headerHeight + (row - firstRow) * rowHeight; }
    /// Over the whole width.
    KRect RowRect(int row) const { return KRect(0, RowTop(row), client.cx, RowTop(row) + rowHeight); }
    bool IsOnScreen(int row) const { return rows.Contains(row) && row >= firstRow && RowTop(row) <= client.cy; }
    /// kNoRow in the header, and the number of rows below the last one.
    int RowAtY(int y) const;
    /// Where the row's first cell begins.
    int ContentLeft(int row) const { return rows.GetLevel(row) * indent - scrollX; }
    /// From the expand glyph's corner, which reacts to clicks down to the bottom of the row.
    KRect GlyphRect(int row) const;
    /// The point as if the view weren't scrolled.
    KPoint ToContent(KPoint point) const { return point.Moved(scrollX, firstRow * rowHeight); }

    /// The first row to scroll to so that the row is in view.
    int FirstRowToShow(int row) const;

    /// The gap nearest to the point, or the place of a first child when the point is on a row's glyph.
    KDropPlace DropPlaceAt(KPoint point) const;
    bool IsOnBranchGlyph(KPoint point) const;
    /// The left end of the line that marks the place.
    KPoint MarkStart(KDropPlace place) const;
};
