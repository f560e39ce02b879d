#include "ui/cells/ColumnList.h"

#include <algorithm>
#include <functional>

namespace {

/// How far to either side of a column's right edge it can be taken hold of.
constexpr int kEdgeReach = 4;

template <class Columns, class Predicate>
KOMColumn* FindFirst(const Columns& columns, Predicate matches)
{
    const auto found = std::ranges::find_if(columns, matches);
    return found == columns.end() ? nullptr : found->get();
}

} // namespace

std::vector<KColumnList::KSpan> KColumnList::GetShownColumns() const
{
    std::vector<KSpan> spans;
    int x = 0;
    for (int position = 0; position < GetColumnCount(); ++position) {
        if (const auto& column = mColumns[position]; column->IsShown()) {
            spans.push_back({column, position, x, x + column->GetWidth()});
            x = spans.back().right;
        }
    }
    return spans;
}

KOMColumn* KColumnList::GetColumn(int position) const
{
    return position >= 0 && position < GetColumnCount() ? mColumns[position].get() : nullptr;
}

KOMColumn* KColumnList::FindColumn(uint32_t id) const
{
    return FindFirst(mColumns, [&](const auto& column) { return column->GetId() == id; });
}

KOMColumn* KColumnList::ColumnAtX(int x) const
{
    for (const KSpan& span : GetShownColumns()) {
        if (x >= span.left && x < span.right)
            return span.column.get();
    }
    return nullptr;
}

KOMColumn* KColumnList::GetFirstShownColumn() const
{
    return FindFirst(mColumns, &KOMColumn::IsShown);
}

KOMColumn* KColumnList::GetLastShownColumn() const
{
    const auto found = std::find_if(mColumns.rbegin(), mColumns.rend(), std::mem_fn(&KOMColumn::IsShown));
    return found == mColumns.rend() ? nullptr : found->get();
}

KOMColumn* KColumnList::GetSortColumn() const
{
    return FindFirst(mColumns, [](const auto& column) { return column->Has(KOMColumn::kSorted); });
}

int KColumnList::IndexOf(const KOMColumn* column) const
{
    const auto found = std::ranges::find_if(mColumns, [&](const auto& other) { return other.get() == column; });
    return found == mColumns.end() ? -1 : static_cast<int>(found - mColumns.begin());
}

int KColumnList::GetColumnLeft(const KOMColumn* column) const
{
    return WidthBefore(IndexOf(column));
}

int KColumnList::WidthBefore(int position) const
{
    int width = 0;
    for (int before = 0; before < std::min(position, GetColumnCount()); ++before)
        width += mColumns[before]->IsShown() ? mColumns[before]->GetWidth() : 0;
    return width;
}

KColumnList::KGrip KColumnList::GripAtX(int x) const
{
    for (const KSpan& span : GetShownColumns()) {
        if (x >= span.left + kEdgeReach && x < span.right - kEdgeReach)
            return {span.position, false};
        if (x >= span.right - kEdgeReach && x < span.right + kEdgeReach)
            return {span.position, true};
    }
    return {};
}

int KColumnList::DropPositionAtX(int x) const
{
    int behind = 0;
    for (const KSpan& span : GetShownColumns()) {
        if (x < span.right)
            return x < (span.left + span.right) / 2 ? span.position : span.position + 1;
        behind = span.position + 1;
    }
    return behind;
}

void KColumnList::SetSortColumn(const KOMColumn& column)
{
    for (const auto& other : mColumns)
        other->SetSorted(other.get() == &column);
}
