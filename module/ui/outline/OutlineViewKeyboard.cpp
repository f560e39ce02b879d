/*
 * Turns key presses into the outline's operations. The delegate sees each key first and can keep
 * it to itself. What is left ends or starts an edit, activates a cell, moves sideways or opens the
 * menu; the remaining keys are mapped to a target row, which is then selected and scrolled to.
 * Space and F2 both act on the key column of the current row.
 */
#include "ui/outline/OutlineView.h"

namespace {

/// The row that a key goes to; nothing for a key that doesn't move, or that can't from there.
std::optional<int> RowAfterKey(UINT key, int current, int count, int page)
{
    switch (key) {
    case VK_HOME: return 0;
    case VK_END: return count - 1;
    // With 25 rows and a page of 10, Page Up from row 4 gives max(-6, 0) = 0, and Page Down from
    // row 20 gives min(30, 24) = 24.
    case VK_PRIOR: return std::max(current - page, 0);
    case VK_NEXT: return std::min(current + page, count - 1);
    // With no current row `current` is -1: Up goes nowhere, while Down goes to row 0 if there is
    // one.
    case VK_UP: return current >= 1 ? std::optional(current - 1) : std::nullopt;
    case VK_DOWN: return current + 1 < count ? std::optional(current + 1) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

LRESULT KOMOutlineView::OnKeyDown(UINT key, bool repeated)
{
    if (mDelegate && !mDelegate->OnKeyDown(*this, key))
        return 0;

    switch (key) {
    case VK_TAB:
    case VK_RETURN: EndEdit(true); break;
    case VK_ESCAPE: EndEdit(false); break;
    case VK_SPACE:
        // Space held down activates once, like a button; its key-up is the release.
        if (!repeated)
            ActivateFocusedCell(true);
        break;
    case VK_LEFT: MoveSideways(-1); break;
    case VK_RIGHT: MoveSideways(1); break;
    case VK_APPS: OpenContextMenu(); break;
    case VK_F2: EditIfEditable(GetCurrentRow(), GetKeyColumn()); break;
    case 'A':
        if (IsKeyDown(VK_CONTROL))
            SelectRange(0, GetRowCount() - 1, false, true);
        break;
    default:
        if (const auto row = RowAfterKey(key, GetCurrentRow(), GetRowCount(), GetGeometry().PageRows()))
            SelectRow(*row, false, true);
    }
    return 0;
}

/// The column that keys act on.
KOMOutlineView::KColumnPtr KOMOutlineView::GetKeyColumn() const
{
    return Hold(GetFocusColumn() ? GetFocusColumn() : mHeader.GetColumn(0));
}

void KOMOutlineView::ActivateFocusedCell(bool pressed)
{
    // The shared pointer keeps the column alive while its cell runs code that may remove it.
    const KColumnPtr column = GetKeyColumn();
    if (!mDataSource || !column || GetCurrentRow() == kNoRow)
        return;
    UseCell(GetCurrentRow(), column, nullptr, [&](KOMCell& cell) { cell.OnKeyActivate(pressed); });
    Invalidate(false);
}

void KOMOutlineView::MoveSideways(int step)
{
    if (HasStyle(kColumnNavigation))
        SetFocusColumn(mHeader.GetColumn(mHeader.IndexOf(GetFocusColumn()) + step));
    else
        ExpandRow(GetCurrentRow(), step < 0 ? ExpandMode::Collapse : ExpandMode::Expand);
}

void KOMOutlineView::OpenContextMenu()
{
    // The point lies just inside the row's left edge at half its height, as if the right button
    // had been released there.
    const KRect rect = GetRowRect(GetCurrentRow()).value_or(KRect());
    Tell(&KIDelegate::OnRButtonUp, KPoint(rect.left + 2 * GetSystemMetrics(SM_CXEDGE), rect.Center().y));
}
