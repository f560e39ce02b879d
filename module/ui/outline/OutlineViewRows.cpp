// Loading, sorting, expanding and selecting rows.

#include "ui/outline/OutlineView.h"

#include "ui/view/CellEditor.h"

namespace {

/// An owner that asks for a reload from inside every reload would otherwise never get control back.
constexpr int kMaxExtraReloads = 2;

} // namespace

int KOMOutlineView::CountChildren(KOMObject* item)
{
    // Without a source, a branch that is reloaded ends up empty.
    return mDataSource ? mDataSource->GetChildCount(*this, item) : 0;
}

KRef<KOMObject> KOMOutlineView::FetchChild(KOMObject* parent, int index)
{
    return mDataSource ? mDataSource->GetChild(*this, parent, index) : nullptr;
}

bool KOMOutlineView::IsStoredAsExpanded(KOMObject* item)
{
    // The `true` passed in is the default: an item whose state the source leaves alone counts as
    // expanded.
    return ExchangeExpandState(item, true, true);
}

// Serves both directions: with `get` the source is asked for its state, without it the source is
// told the new one. Either way the value is returned as the source left it, and unchanged if there
// is no source or no item.
bool KOMOutlineView::ExchangeExpandState(KOMObject* item, bool expanded, bool get)
{
    if (mDataSource && item)
        mDataSource->ExpandState(*this, item, expanded, get);
    return expanded;
}

RowOrder KOMOutlineView::GetSortOrder()
{
    const KOMColumn* column = mHeader.GetSortColumn();
    if (!column)
        return RowOrder::None;
    return column->IsDescending() ? RowOrder::Descending : RowOrder::Ascending;
}

KRef<KOMObject> KOMOutlineView::FetchSortValue(KOMObject* item)
{
    const KColumnPtr column = Hold(mHeader.GetSortColumn());
    return column ? FetchValue(item, *column, nullptr) : nullptr;
}

void KOMOutlineView::ReloadData()
{
    Restructure([&] {
        if (mDataSource)
            mTree.Reload();
    });
}

void KOMOutlineView::ReloadRow(int row)
{
    if (const auto record = mRows.At(row))
        Restructure([&] { mTree.ReloadChildren(*record); });
}

LRESULT KOMOutlineView::OnSortChanged()
{
    // Remembered as an object, because its row number may stand for another item after the sort.
    const KRef<KOMObject> selected = GetSelectedObject();
    Restructure([&] { mTree.Sort(); });
    SelectObject(selected.Get(), true);
    return 0;
}

/// Every change of the tree goes through here. One that a callback asks for meanwhile becomes a reload afterwards.
void KOMOutlineView::Restructure(const std::function<void()>& changeTree)
{
    // A nested call only leaves this note for the outer one and returns without running its
    // change, since the full reload covers it. The outermost call clears a note left from before.
    mReloadWanted = mRestructuring.IsUp();
    if (mReloadWanted)
        return;
    {
        // Raised only within this block, because Refresh below does nothing while it is up.
        const auto busy = mRestructuring.Raise();
        changeTree();
        ListVisibleRows();
        // An owner that asks every time gets the change and two reloads; its third request stays
        // in mReloadWanted until the next outermost call drops it.
        for (int extra = 0; extra < kMaxExtraReloads && std::exchange(mReloadWanted, false); ++extra) {
            mTree.Reload();
            ListVisibleRows();
        }
    }

    // An editor that stood over another item now would seem to change that one.
    if (const KOMCellEditor* editor = GetActiveEditor(); editor && editor->GetItem() != GetRowObject(editor->GetRow()))
        EndEdit(false);
    Refresh();
}

void KOMOutlineView::ListVisibleRows()
{
    mRows.Replace(mTree.CollectVisibleRows(), [&] { Tell(&KIDelegate::OnRowsChanged); });
}

// Returns whether the row was there and not yet in the wanted state; otherwise the source isn't
// told anything.
bool KOMOutlineView::ExpandRow(int row, ExpandMode mode)
{
    const auto record = mRows.At(row);
    if (!record)
        return false;
    const bool expand = mode == ExpandMode::Toggle ? !record->expanded : mode == ExpandMode::Expand;
    if (expand == record->expanded)
        return false;
    const KRef<KOMObject> selected = GetSelectedObject();
    // Asked before the rows change, as a collapse takes the selected row out of the list.
    const bool holdsSelection = IsAncestorRow(row, mRows.FindFirstSelected());

    // For Expand the source's answer decides, so it can refuse. Toggle and Collapse set the record
    // first and ignore the answer.
    if (mode == ExpandMode::Expand) {
        record->expanded = ExchangeExpandState(record->item.Get(), true, false);
    } else {
        record->expanded = expand;
        ExchangeExpandState(record->item.Get(), expand, false);
    }
    Restructure([&] { mTree.ReloadChildren(*record); });

    // Collapsing a row above the selected one hides that one, so the selection moves up to the
    // collapsed row and the delegate hears of it.
    if (record->expanded || !holdsSelection) {
        SelectObject(selected.Get(), false);
    } else {
        SelectObject(record->item.Get(), false);
        Tell(&KIDelegate::OnSelectionChanged);
    }
    return true;
}

bool KOMOutlineView::SelectRange(int first, int last, bool extend, bool scroll)
{
    // A negative `first` clears the selection even when extending; Select then refuses the range,
    // no row is current and the result is false.
    if (!HasStyle(kMultipleSelection) || !extend || first < 0)
        ClearSelection();
    mRows.Select(first, last, extend);
    if (scroll)
        EnsureVisible(GetCurrentRow());
    Tell(&KIDelegate::OnSelectionChanged);
    Invalidate(false);
    return GetCurrentRow() != kNoRow;
}

void KOMOutlineView::ClearSelection()
{
    // Goes through the whole tree and not just the listed rows, as rows below a collapsed one have
    // their flag too.
    mTree.ClearSelection();
    mRows.ClearCurrent();
    Invalidate(false);
}
