// The scroll bars, and where they put the rows and the header.

#include "ui/outline/OutlineView.h"

#include "framework/window/ScrollBar.h"

#include <algorithm>

namespace {

constexpr int kRowsPerWheelNotch = 3;

} // namespace

KOutlineGeometry KOMOutlineView::GetGeometry() const
{
    return {mMetrics, mRows, ClientRect().Size(), KScrollBar(*this, SB_VERT).Position(),
            KScrollBar(*this, SB_HORZ).Position()};
}

std::optional<KRect> KOMOutlineView::GetRowRect(int row) const
{
    if (!mRows.Contains(row))
        return std::nullopt;
    return GetGeometry().RowRect(row);
}

KRect KOMOutlineView::GetCellRect(int row, const KOMColumn* column) const
{
    const KOutlineGeometry geometry = GetGeometry();
    KRect rect = geometry.RowRect(row);
    if (column) {
        rect.left = mHeader.GetColumnLeft(column);
        rect.right = rect.left + column->GetWidth();
    }
    if (column ? column == mHeader.GetFirstShownColumn() : mRows.Contains(row))
        rect.left += GetRowLevel(row) * mMetrics.indent;
    return rect.Moved(-geometry.scrollX, 0);
}

void KOMOutlineView::Refresh()
{
    // Half of the rows would make for a short scroll range, and the position would be lost.
    if (!Exists() || mRestructuring.IsUp())
        return;
    UpdateLayout();
    Invalidate(false);
}

/// A bar that comes or goes changes the client area and so leads here again. Each step therefore measures anew.
void KOMOutlineView::UpdateLayout()
{
    const KOutlineGeometry geometry = GetGeometry();
    KScrollBar(*this, SB_VERT).SetRange(geometry.AllRowsFit() ? 0 : GetRowCount(), geometry.PageRows());

    mHeader.FollowViewWidth();
    const KScrollBar horizontal(*this, SB_HORZ);
    const int width = ClientRect().Width();
    horizontal.SetRange(mHeader.GetTotalWidth() > width ? mHeader.GetTotalWidth() : 0, width);

    const KRect strip(-horizontal.Position(), 0, ClientRect().right, mMetrics.headerHeight);
    if (mHeader.Bounds() != strip)
        mHeader.Move(strip);
}

void KOMOutlineView::ScrollTo(int bar, int position)
{
    const KScrollBar scrollBar(*this, bar);
    if (std::clamp(position, 0, scrollBar.Limit()) == scrollBar.Position())
        return;
    // An editor doesn't move along, so one that refuses to close holds the rows in place.
    EndEdit(true);
    if (IsEditing())
        return;
    HideInPlaceToolTip();
    scrollBar.SetPosition(position);
    Refresh();
}

void KOMOutlineView::EnsureVisible(int row)
{
    if (row > GetRowCount())
        row = GetRowCount() - 1;
    if (row >= 0)
        ScrollTo(SB_VERT, GetGeometry().FirstRowToShow(row));
}

LRESULT KOMOutlineView::OnScroll(int bar, const KMessage& message)
{
    EndEdit(true);
    if (IsEditing())
        return 0;
    const int page = bar == SB_VERT ? GetGeometry().PageRows() : ClientRect().Width();
    ScrollTo(bar, KScrollBar(*this, bar).RequestedPosition(message, 1, page));
    return 0;
}

LRESULT KOMOutlineView::OnMouseWheel(const KMessage& message)
{
    const KOutlineGeometry geometry = GetGeometry();
    if (geometry.AllRowsFit())
        Parent().Post(message.id, message.wParam, message.lParam);
    else
        ScrollTo(SB_VERT, geometry.firstRow - message.WheelDelta() / WHEEL_DELTA * kRowsPerWheelNotch);
    return TRUE;
}
