#pragma once

#include "ui/cells/Column.h"

#include <vector>

/// The columns of a header in display order, and where they lie. Positions count hidden columns too; x counts from the
/// left edge of the first shown one.
class KColumnList {
public:
    using KColumns = std::vector<std::shared_ptr<KOMColumn>>;

    struct KSpan {
        std::shared_ptr<KOMColumn> column;
        int position;
        int left;
        int right;
    };

    int GetColumnCount() const { return static_cast<int>(mColumns.size()); }
    const KColumns& GetColumns() const { return mColumns; }
    std::vector<KSpan> GetShownColumns() const;

    // Each of these answers null when there is no such column.
    KOMColumn* GetColumn(int position) const;
    KOMColumn* FindColumn(uint32_t id) const;
    KOMColumn* ColumnAtX(int x) const;
    KOMColumn* GetFirstShownColumn() const;
    KOMColumn* GetLastShownColumn() const;
    KOMColumn* GetSortColumn() const;

    /// -1 for a column that isn't in the list.
    int IndexOf(const KOMColumn* column) const;
    /// 0 for a column that isn't in the list.
    int GetColumnLeft(const KOMColumn* column) const;
    int GetTotalWidth() const { return WidthBefore(GetColumnCount()); }

protected:
    /// What a press at some x takes hold of: a column's title, its right edge, or (position -1) nothing.
    struct KGrip {
        int position = -1;
        bool onEdge = false;
    };

    KGrip GripAtX(int x) const;
    /// The position before which a column that is dragged to x would go.
    int DropPositionAtX(int x) const;
    /// The width of the shown columns before the position.
    int WidthBefore(int position) const;
    /// Makes that column the only sort column.
    void SetSortColumn(const KOMColumn& column);

    KColumns mColumns;
};
