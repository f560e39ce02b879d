#include "ui/cells/ColumnHeader.h"

#include "framework/window/Menu.h"

#include <algorithm>

namespace {

constexpr int kDragThreshold = 6;
/// The column menu's command for position 0, and its last one.
constexpr UINT kFirstColumnCommand = 1000;
constexpr UINT kLastColumnCommand = 1050;

} // namespace

LRESULT KOMColumnHeader::OnLButtonDown(int x)
{
    // An open editor would stay behind when its column moves.
    mView.EndEdit(true);
    const KGrip grip = GripAtX(x);
    if (grip.position < 0 || mView.IsEditing())
        return 0;

    SetCapture(*this);
    mTracking = {.grabOffset = x - WidthBefore(grip.position)};
    (grip.onEdge ? mTracking.resizing : mTracking.pressed) = grip.position;
    ShowSizingCursorAt(x);
    Refresh();
    return 0;
}

LRESULT KOMColumnHeader::OnLButtonDblClk(int x)
{
    // On a title this is just the second of two quick clicks.
    if (!GripAtX(x).onEdge)
        return OnLButtonDown(x);

    if (KOMColumn* column = ResizableColumnAtX(x); column && column->GetLabelCell()) {
        column->GetLabelCell()->SetMeasuring(true);
        column->SetWidth(kMinColumnWidth, false);
        PostLayoutChanged(*column);
    }
    return 0;
}

LRESULT KOMColumnHeader::OnMouseMove(int x)
{
    if (KOMColumn* resized = GetColumn(mTracking.resizing))
        ResizeColumn(*resized, x);
    else if (mTracking.pressed < 0)
        ShowSizingCursorAt(x);
    else if (mStyle & kReorder)
        DragColumn(x);
    return 0;
}

LRESULT KOMColumnHeader::OnLButtonUp()
{
    if (KOMColumn* column = GetColumn(mTracking.pressed)) {
        const int drop = mTracking.dropPosition;
        if (drop < 0)
            SortBy(*column);
        else if (drop != mTracking.pressed)
            MoveColumn(column, drop < mTracking.pressed ? drop : drop - 1);
    }
    if (HasCapture())
        ReleaseCapture();
    return EndTracking();
}

LRESULT KOMColumnHeader::EndTracking()
{
    mTracking = {};
    Refresh();
    return 0;
}

KOMColumn* KOMColumnHeader::ResizableColumnAtX(int x) const
{
    const KGrip grip = GripAtX(x);
    KOMColumn* column = grip.onEdge ? GetColumn(grip.position) : nullptr;
    return column && column->Has(KOMColumn::kResizable) ? column : nullptr;
}

bool KOMColumnHeader::ShowSizingCursorAt(int x) const
{
    if (!ResizableColumnAtX(x))
        return false;
    SetCursor(LoadCursorA(nullptr, IDC_SIZEWE));
    return true;
}

void KOMColumnHeader::ResizeColumn(KOMColumn& column, int x)
{
    if (!column.Has(KOMColumn::kResizable))
        return;
    column.SetWidth(std::clamp(x - GetColumnLeft(&column), kMinColumnWidth, kMaxColumnWidth), true);
    if (mStyle & kFit) {
        const int resizing = std::exchange(mTracking.resizing, -1);
        FitColumns(&column == GetLastShownColumn());
        mTracking.resizing = resizing;
        PostLayoutChanged(column);
    }
}

void KOMColumnHeader::DragColumn(int x)
{
    const int pressX = WidthBefore(mTracking.pressed) + mTracking.grabOffset;
    if (mTracking.dropPosition < 0 && std::abs(x - pressX) < kDragThreshold)
        return;
    mTracking.dropPosition = DropPositionAtX(x);
    mTracking.pointerX = x;
    Refresh();
}

void KOMColumnHeader::SortBy(KOMColumn& column)
{
    if (!column.Has(KOMColumn::kSortable))
        return;
    column.SetDescending(column.Has(KOMColumn::kSorted) && !column.IsDescending());
    SetSortColumn(column);
    mView.Post(kSortChangedMessage);
}

LRESULT KOMColumnHeader::OnRButtonDown(KPoint point)
{
    if (!(mStyle & kColumnMenu))
        return 0;
    KMenu menu;
    menu.CreatePopup();
    for (int position = 0; position < GetColumnCount(); ++position) {
        const KOMColumn& column = *mColumns[position];
        if (!column.Has(KOMColumn::kAlwaysShown) && !column.Has(KOMColumn::kNeverShown))
            menu.Append(kFirstColumnCommand + position, column.GetTitle().c_str(), column.IsShown());
    }
    TrackMenu(menu, TPM_RIGHTBUTTON, ToScreen(point), *this);
    return 0;
}

bool KOMColumnHeader::OnCommand(const KCommand& command)
{
    if (command.id < kFirstColumnCommand || command.id > kLastColumnCommand)
        return false;
    KOMColumn* column = GetColumn(static_cast<int>(command.id - kFirstColumnCommand));
    if (column && (mStyle & kColumnMenu))
        column->SetVisible(column->Has(KOMColumn::kHidden) && !column->Has(KOMColumn::kAlwaysShown));
    return true;
}
