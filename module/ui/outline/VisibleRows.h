#pragma once

#include "ui/outline/RowTree.h"

#include <functional>

/// The answer of a search that found no row, and the current row of an outline that has none.
constexpr int kNoRow = -1;

/// The rows that an outline lists, from top to bottom, and the current one among them. Every operation takes any row
/// number, in range or not.
class KVisibleRows {
public:
    int Count() const { return static_cast<int>(mRows.size()); }
    bool Contains(int row) const { return row >= 0 && row < Count(); }
    std::shared_ptr<KOutlineRow> At(int row) const { return Contains(row) ? mRows[row] : nullptr; }

    KOMObject* GetItem(int row) const { return Contains(row) ? mRows[row]->item.Get() : nullptr; }
    int GetLevel(int row) const { return Contains(row) ? mRows[row]->level : 1; }
    bool HasChildren(int row) const { return Contains(row) && mRows[row]->hasChildren; }
    bool IsExpanded(int row) const { return Contains(row) && mRows[row]->expanded; }
    bool IsSelected(int row) const { return Contains(row) && mRows[row]->selected; }

    int Find(const KOMObject* item) const;
    int FindFirstSelected() const;
    int FindParent(int row) const;
    /// The nearest row at or above the given one that is no deeper than the level.
    int FindAtLevel(int row, int level) const;
    bool IsAncestor(int ancestor, int row) const;

    int GetCurrent() const { return Contains(mCurrent) ? mCurrent : kNoRow; }
    void ClearCurrent() { mCurrent = kNoRow; }
    /// Adds the rows to the selection and makes the last one current; extending by a single row toggles it.
    void Select(int first, int last, bool extend);

    /// Lists other rows, calling `onChanged` once the list is empty and again after each row. The current row follows
    /// its record, and keeps its number when the record is gone.
    void Replace(const KOutlineRows& rows, const std::function<void()>& onChanged);

private:
    int FindIf(const std::function<bool(const KOutlineRow&)>& matches) const;

    KOutlineRows mRows;
    int mCurrent = kNoRow;
};
