/*
 * Handles the mouse from press to release. A press captures the mouse, remembers its row, column
 * and point, and offers the click to the cell; if the cell declines it, the press expands, selects
 * or prepares a row drag. The release takes the remembered press out again, tells the cell, and
 * may start an edit or complete a drop. A lost capture cancels the press instead. Owner callbacks
 * can change the rows in between, so the press and the double click compare the row's record
 * before they go on.
 */
#include "ui/outline/OutlineView.h"

namespace {

constexpr int kDragThreshold = 3;

} // namespace

LRESULT KOMOutlineView::OnLButtonDown(KPoint point, UINT keys)
{
    if (EndEdit(true))
        return 0;
    SetCapture(*this);
    Focus();

    const int row = HitTestRow(point);
    // Holding the record keeps its address from being used again, so that comparing pointers later
    // is enough to recognise the row.
    const auto record = mRows.At(row);
    const KColumnPtr column = Hold(HitTestColumn(point));
    if (!record || !column) {
        SelectRow(kNoRow, false, false);
        SetFocusColumn(nullptr);
        return 0;
    }

    // After each call to the owner the row may be another one, which the user didn't mean.
    const auto isGone = [&] { return mRows.At(row) != record; };
    // Set before the cell hears of the click: if the callback makes the view lose the capture,
    // OnCaptureLost needs the press to cancel it.
    mPress = {row, column};
    mPressPoint = point;
    if (ClickCell(row, column, point, true) || isGone())
        return 0;
    // A press on the glyph's place ends here and selects nothing, even in a row without children.
    if (GetGeometry().GlyphRect(row).Contains(point)) {
        if (record->hasChildren)
            ExpandRow(row, ExpandMode::Toggle);
        return 0;
    }
    if ((!mDelegate || mDelegate->CanSelectItem(*this, record->item.Get())) && !isGone())
        SelectByClick(row, *column, keys);
    if (!isGone())
        BeginRowDrag(row, *column);
    return 0;
}

// Shift selects from the current row and makes the clicked one current: from row 2, a click on 5
// selects 2 to 5, and the next range starts at 5. With Ctrl as well, the old selection stays. A
// click on a selected row may only note an edit, which waits for the release because the press can
// still become a drag.
void KOMOutlineView::SelectByClick(int row, KOMColumn& column, UINT keys)
{
    const bool multiple = HasStyle(kMultipleSelection);
    // Asked before the focus moves to the clicked column at the end; otherwise the first click on
    // another column would already count as one on the focus column.
    const bool onFocusColumn = !HasStyle(kColumnNavigation) || &column == GetFocusColumn();
    if (multiple && (keys & MK_SHIFT))
        SelectRange(GetCurrentRow(), row, keys & MK_CONTROL, false);
    else if (multiple && (keys & MK_CONTROL))
        SelectRow(row, true, false);
    else if (HasStyle(kClickToEdit) && IsRowSelected(row) && onFocusColumn)
        mPress.editOnRelease = true;
    else
        SelectRow(row, false, false);
    SetFocusColumn(&column);
}

bool KOMOutlineView::ClickCell(int row, const KColumnPtr& column, KPoint point, bool pressed)
{
    bool handled = false;
    UseCell(row, column, nullptr,
            [&](KOMCell& cell) { handled = cell.OnClick(GetGeometry().ToContent(point), pressed); });
    Invalidate(GetCellRect(row, column.get()), false);
    return handled;
}

LRESULT KOMOutlineView::OnLButtonUp(KPoint point)
{
    // Emptied before ReleaseCapture, which reports the lost capture at once; OnCaptureLost would
    // otherwise cancel the click that is being finished.
    const KPress press = std::exchange(mPress, {});
    if (HasCapture())
        ReleaseCapture();

    if (const KColumnPtr column = press.column.lock()) {
        if (mRows.Contains(press.row))
            ClickCell(press.row, column, point, false);
        else
            column->GetCell().CancelPress();
        // A row that was dragged away and back is not being clicked.
        if (press.editOnRelease && HitTestRow(point) == press.row && !mDrag.place.IsMarked())
            EditIfEditable(press.row, column);
    }
    if (point != mPressPoint && mDrag.place.IsMarked())
        Drop(GetSelectedObject(), point, mDrag.effect);
    DragLeave(GetSelectedObject());
    mPressPoint = point;
    return 0;
}

/// When another window takes the mouse, the release never comes.
LRESULT KOMOutlineView::OnCaptureLost(HWND newHolder)
{
    if (newHolder == Handle() || mPress.row == kNoRow)
        return 0;
    if (const KColumnPtr column = std::exchange(mPress, {}).column.lock())
        column->GetCell().CancelPress();
    DragLeave(GetSelectedObject());
    return 0;
}

LRESULT KOMOutlineView::OnLButtonDblClk(KPoint point)
{
    const int row = HitTestRow(point);
    const auto record = mRows.At(row);
    const KColumnPtr column = Hold(HitTestColumn(point));
    if (!record || !column)
        return 0;
    Tell(&KIDelegate::OnDoubleClick, row, *column);
    if (mRows.At(row) == record)
        EditIfEditable(row, column);
    return 0;
}

LRESULT KOMOutlineView::OnRButtonDown(KPoint point)
{
    // A right press on a selected row leaves a selection of several rows as it is.
    if (const int row = HitTestRow(point); !IsRowSelected(row))
        SelectRow(row, false, false);
    return 0;
}

LRESULT KOMOutlineView::OnMouseMove(KPoint point)
{
    if (HasStyle(kHover)) {
        const int row = HitTestRow(point);
        const KRef<KOMObject> item = GetRowObject(row);
        if (const auto rect = GetRowRect(row); rect && rect->Contains(point))
            Tell(&KIDelegate::OnMouseMove, item.Get(), *rect, point);
    }

    // Each axis counts by itself: from a press at (10, 10), a move to (12, 12) is not yet a drag,
    // one to (13, 10) is.
    const bool moved =
        std::abs(point.x - mPressPoint.x) >= kDragThreshold || std::abs(point.y - mPressPoint.y) >= kDragThreshold;
    if (moved && (mDrag.place.IsMarked() || mDrag.effect != 0))
        DragOver(GetSelectedObject(), point, mDrag.effect);
    return 0;
}
