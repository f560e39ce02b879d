#include "ui/cells/ColumnHeader.h"

#include "framework/window/ScrollBar.h"
#include "ui/support/Dpi.h"

#include <algorithm>

KOMColumn& KOMColumnHeader::AddColumn(KStringBuffer title, int width, uint32_t options, uint32_t id)
{
    if (!(options & KOMColumn::kSortable) || GetSortColumn())
        options &= ~KOMColumn::kSorted;
    mFittedWidth.reset();
    Refresh();
    return *mColumns.emplace_back(std::make_shared<KOMColumn>(*this, std::move(title), ScaleX(width), options, id));
}

void KOMColumnHeader::RemoveAllColumns()
{
    mView.EndEdit(false);
    mTracking = {};
    mColumns.clear();
    Refresh();
}

bool KOMColumnHeader::MoveColumn(KOMColumn* column, int position)
{
    const int from = IndexOf(column);
    if (from < 0 || !GetColumn(position))
        return false;
    auto moved = std::move(mColumns[from]);
    mColumns.erase(mColumns.begin() + from);
    mColumns.insert(mColumns.begin() + position, std::move(moved));
    Refresh();
    PostLayoutChanged(*column);
    return true;
}

KRect KOMColumnHeader::GetColumnRect(int position) const
{
    KRect rect(0, 0, 0, GetHeight());
    for (const KSpan& span : GetShownColumns()) {
        if (span.position <= position) {
            rect.left = span.left;
            rect.right = span.right;
        }
    }
    return rect.Moved(-KScrollBar(mView, SB_HORZ).Position(), 0);
}

void KOMColumnHeader::FitColumns(bool keepWider)
{
    KOMColumn* last = GetLastShownColumn();
    if (!last || mTracking.resizing >= 0)
        return;
    // Not the header's own width: that grows as the view scrolls, and the columns would grow along.
    mFittedWidth = mView.ClientRect().Width();
    const int room = *mFittedWidth - GetTotalWidth();
    const int width = last->GetWidth() + (keepWider ? std::max(room, 0) : room);
    last->SetWidth(std::max(width, last->GetDefaultWidth()), false);
    Refresh();
}

void KOMColumnHeader::FollowViewWidth()
{
    if ((mStyle & kFit) && mFittedWidth != mView.ClientRect().Width())
        FitColumns(false);
}

void KOMColumnHeader::OnColumnChanged(const KOMColumn& column)
{
    if (mStyle & kFit)
        FitColumns(false);
    Refresh();
    PostLayoutChanged(column);
}

void KOMColumnHeader::PostLayoutChanged(const KOMColumn& column) const
{
    mView.Post(kLayoutChangedMessage, IndexOf(&column), column.GetWidth());
}

void KOMColumnHeader::SaveSettings(KOMUserSettings& settings)
{
    for (int position = 0; position < GetColumnCount(); ++position) {
        const KOMColumn& column = *mColumns[position];
        const auto save = [&](uint32_t key, int32_t value) { settings.SetInt(ControlId(), key, value, position); };
        save(NViewKey::kColumnId, static_cast<int32_t>(column.GetId()));
        save(NViewKey::kColumnShown, column.IsShown());
        if (column.Has(KOMColumn::kResizable))
            save(NViewKey::kColumnWidth, column.GetWidth());
        if (column.Has(KOMColumn::kSortable)) {
            save(NViewKey::kSortDescending, column.IsDescending());
            save(NViewKey::kSorted, column.Has(KOMColumn::kSorted));
        }
    }
}

void KOMColumnHeader::LoadSettings(const KOMUserSettings& settings)
{
    for (int position = 0; position < GetColumnCount(); ++position) {
        if (KOMColumn* column = FindColumn(settings.GetInt(ControlId(), NViewKey::kColumnId, 0, position)))
            LoadColumn(settings, *column, position);
    }
    // Without a column menu nothing could bring a column back.
    if (!GetFirstShownColumn()) {
        for (const auto& column : mColumns)
            column->SetVisible(true);
    }
}

void KOMColumnHeader::LoadColumn(const KOMUserSettings& settings, KOMColumn& column, int position)
{
    const auto load = [&](uint32_t key, int32_t whenMissing) {
        return settings.GetInt(ControlId(), key, whenMissing, position);
    };
    if ((mStyle & kReorder) && IndexOf(&column) != position)
        MoveColumn(&column, position);
    column.SetVisible(load(NViewKey::kColumnShown, true) != 0);

    if (column.Has(KOMColumn::kResizable)) {
        const int width = load(NViewKey::kColumnWidth, column.GetDefaultWidth());
        column.SetWidth(width >= kMinColumnWidth && width <= kMaxColumnWidth ? width : column.GetDefaultWidth(), true);
    }
    if (column.Has(KOMColumn::kSortable)) {
        column.SetDescending(load(NViewKey::kSortDescending, false) != 0);
        if (load(NViewKey::kSorted, false))
            SetSortColumn(column);
        else
            column.SetSorted(false);
        mView.Post(kSortChangedMessage, position);
    }
}

LRESULT KOMColumnHeader::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_PAINT: return OnPaint();
    case WM_LBUTTONDOWN: return OnLButtonDown(message.Point().x);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(message.Point().x);
    case WM_MOUSEMOVE: return OnMouseMove(message.Point().x);
    case WM_LBUTTONUP: return OnLButtonUp();
    case WM_RBUTTONDOWN: return OnRButtonDown(message.Point());
    case WM_CAPTURECHANGED: return EndTracking();
    case WM_SETCURSOR: return ShowSizingCursorAt(ToClient(PointerPosition()).x) || DefaultProc(message);
    case WM_DESTROY: RemoveAllColumns(); break;
    }
    return KWindow::OnMessage(message);
}
