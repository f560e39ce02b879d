/*
 * Searches the flat list of visible rows and changes its selection and current row. As the rows
 * stand in tree order, a parent is found by levels alone, walking upwards. The selection flags sit
 * in records shared with the tree; the list itself adds only the current row's number.
 */
#include "ui/outline/VisibleRows.h"

#include <algorithm>
#include <utility>

int KVisibleRows::FindIf(const std::function<bool(const KOutlineRow&)>& matches) const
{
    for (int row = 0; row < Count(); ++row) {
        if (matches(*mRows[row]))
            return row;
    }
    return kNoRow;
}

int KVisibleRows::Find(const KOMObject* item) const
{
    return item ? FindIf([&](const KOutlineRow& row) { return row.item.Get() == item; }) : kNoRow;
}

int KVisibleRows::FindFirstSelected() const
{
    return FindIf(&KOutlineRow::selected);
}

int KVisibleRows::FindParent(int row) const
{
    // For the levels 1, 2, 3, 3 the parent of row 3 is row 1. A top-level row looks for level 0
    // and finds nothing.
    return Contains(row) ? FindAtLevel(row, GetLevel(row) - 1) : kNoRow;
}

int KVisibleRows::FindAtLevel(int row, int level) const
{
    // The number just past the end is accepted and starts the search at the last row.
    if (row > Count())
        return kNoRow;
    for (row = std::min(row, Count() - 1); row >= 0; --row) {
        if (GetLevel(row) <= level)
            return row;
    }
    return kNoRow;
}

bool KVisibleRows::IsAncestor(int ancestor, int row) const
{
    for (row = FindParent(row); row != kNoRow; row = FindParent(row)) {
        if (row == ancestor)
            return true;
    }
    return false;
}

void KVisibleRows::Select(int first, int last, bool extend)
{
    if (!Contains(first) || !Contains(last)) {
        mCurrent = kNoRow;
        return;
    }
    const bool select = !(extend && first == last && IsSelected(first));
    for (int row = std::min(first, last); row <= std::max(first, last); ++row)
        mRows[row]->selected = select;
    mCurrent = last;
}

void KVisibleRows::Replace(const KOutlineRows& rows, const std::function<void()>& onChanged)
{
    // Looked up while mRows still holds the old rows. If current row 4 is gone, a list of 10 keeps
    // number 4, and one of 3 has no current row.
    if (const auto current = std::ranges::find(rows, At(mCurrent)); current != rows.end())
        mCurrent = static_cast<int>(current - rows.begin());
    else if (mCurrent >= std::ssize(rows))
        mCurrent = kNoRow;

    // Items that lose their last reference here must not be released from a half-emptied list.
    const KOutlineRows previous = std::exchange(mRows, {});
    onChanged();
    // Until the list has grown past the current row, GetCurrent answers kNoRow to the callbacks.
    for (const auto& row : rows) {
        mRows.push_back(row);
        onChanged();
    }
}
