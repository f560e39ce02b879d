#include "ui/cells/Cell.h"

#include "ui/cells/Column.h"

void KOMCell::Layout(const KRect& rect, HDC dc, KOMView* view)
{
    mDC = dc;
    mView = view;
    SetRect(rect);
    OnLayout();
}

void KOMCell::Attach(int row, KOMColumn* column, int level, KOMObject* object)
{
    mRow = row;
    mColumn = column;
    mLevel = level;
    mObject = object;
}

void KOMCell::Reset()
{
    mDC = {};
    mView = nullptr;
    SetRect({});
    mSelected = mShowFocusRect = mViewFocused = false;
    Attach(-1, nullptr, -1, nullptr);
}

COLORREF KOMCell::GetPlainBackground() const
{
    return mColumn ? mColumn->GetBackground() : GetSysColor(COLOR_WINDOW);
}

void KOMCell::DrawFocusFrame(const KRect& rect) const
{
    // The dots take their colours from the text that was drawn last.
    SetTextColor(mDC, RGB(0, 0, 0));
    SetBkColor(mDC, RGB(255, 255, 255));
    mDC.FocusRect(rect);
}
