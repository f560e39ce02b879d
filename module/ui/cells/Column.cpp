#include "ui/cells/Column.h"

#include "ui/cells/ColumnHeader.h"

KOMColumn::KOMColumn(KOMColumnHeader& header, KStringBuffer title, int width, uint32_t options, uint32_t id)
    : mHeader(header), mTitle(std::move(title)), mWidth(width), mDefaultWidth(width), mOptions(options), mId(id)
{
}

COLORREF KOMColumn::GetBackground() const
{
    constexpr COLORREF kShade = RGB(247, 247, 247);
    return Has(kSorted) ? kShade : GetSysColor(COLOR_WINDOW);
}

void KOMColumn::SetWidth(int width, bool notify)
{
    mWidth = width;
    if (notify)
        mHeader.OnColumnChanged(*this);
}

void KOMColumn::SetCell(KOMCell* cell)
{
    if (cell)
        mCell = cell;
    mHeader.Refresh();
}

void KOMColumn::SetEditable(bool editable)
{
    // A data source may set this for every cell that is painted.
    if (Has(kEditable) == editable)
        return;
    Set(kEditable, editable);
    mHeader.Refresh();
}

void KOMColumn::SetVisible(bool visible)
{
    Set(kHidden, !visible);
    mHeader.OnColumnChanged(*this);
}
