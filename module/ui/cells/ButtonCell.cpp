#include "ui/cells/ButtonCell.h"

void KOMButtonCell::Draw()
{
    if (mDelegate)
        mDelegate->GetCaption(*this, mCaption);
    if (!mDC)
        return;

    if (mShown)
        DrawButton();
    else
        mDC.Fill(mRect, GetPlainBackground());
    if (mShowFocusRect)
        DrawFocusFrame(mRect.Deflated(2, 2).Moved(-1, -1));
}

void KOMButtonCell::DrawButton() const
{
    UINT state = DFCS_BUTTONPUSH;
    if (mDisabled)
        state |= DFCS_INACTIVE;
    else if (mPressedColumn && mPressedColumn == GetColumn() && mPressedRow == GetRow())
        state |= DFCS_PUSHED;
    mDC.FrameControl(mRect, DFC_BUTTON, state);

    const KSelectedObject font(mDC, DefaultGuiFont());
    mDC.Text(mCaption, mRect, mTextFormat, GetSysColor(mDisabled ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
}

bool KOMButtonCell::OnKeyActivate(bool pressed)
{
    // Also for a button that its own press has disabled or hidden.
    CancelPress();
    if (mDisabled || !mShown)
        return false;
    if (pressed) {
        mPressedRow = GetRow();
        mPressedColumn = GetColumn();
    }
    return !mDelegate || mDelegate->OnClicked(*this, pressed);
}
