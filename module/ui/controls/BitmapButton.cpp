#include "ui/controls/BitmapButton.h"

#include "resources/ControlIds.h"
#include "ui/controls/WexImage.h"

#include <vsstyle.h>

namespace {

constexpr int kImageSize = 16;

} // namespace

bool KBitmapButton::LoadImageStrip()
{
    return mImages.Load(IDB_BUTTON_IMAGES, kImageSize, RGB(255, 255, 255));
}

void KBitmapButton::SetImageIndex(int index)
{
    mImageIndex = index;
    Invalidate(false);
}

LRESULT KBitmapButton::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_LBUTTONUP: Release(!HasCapture() || ClientRect().Contains(message.Point())); break;
    case WM_KEYDOWN:
        if (message.Key() == VK_TAB)
            Parent().Send(WM_KEYDOWN, message.wParam, message.lParam);
        else if (message.Key() == VK_SPACE && !(message.KeyFlags() & KF_REPEAT))
            Press();
        break;
    case WM_KEYUP:
        if (message.Key() == VK_SPACE)
            Release(true);
        break;
    }
    return KOwnerDrawnButton::OnMessage(message);
}

LRESULT KBitmapButton::OnLButtonDown(const KMessage& message)
{
    Press();
    TrackMouseLeave();
    return DefaultProc(message);
}

void KBitmapButton::Press()
{
    mCheckedBeforePress = IsChecked();
    if (!Toggles() || mState == State::Checking)
        SetState(State::Checked);
    else
        SetState(mState == State::Normal ? State::Checking : State::Normal);
}

void KBitmapButton::Release(bool clicked)
{
    // Without a click the owner isn't told, so a toggle must stay as the owner knows it.
    SetCheck(Toggles() && (clicked ? IsChecked() : mCheckedBeforePress));
}

void KBitmapButton::SetState(State state)
{
    mState = state;
    Invalidate(false);
}

bool KBitmapButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    DrawFace(item);
    DrawImage(item);
    // Every drawing paints the whole face, so the focus rectangle goes on whenever the button has the focus.
    if (item.itemState & ODS_FOCUS)
        DrawFocus(item);
    return true;
}

bool KBitmapButton::LooksPressed(const DRAWITEMSTRUCT& item) const
{
    if (mKind == Kind::Frameless || (item.itemState & ODS_DISABLED))
        return false;
    return Toggles() ? IsChecked() : (item.itemState & ODS_SELECTED) != 0;
}

void KBitmapButton::DrawFace(const DRAWITEMSTRUCT& item) const
{
    const KDC dc = item.hDC;
    const bool disabled = item.itemState & ODS_DISABLED;
    if (LooksPressed(item)) {
        if (!DrawThemedFace(item, PBS_PRESSED))
            dc.FrameControl(item.rcItem, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    } else if (mKind == Kind::Frameless || (IsFlat() && (disabled || !IsHot(item)))) {
        FillFace(item);
    } else if (disabled) {
        if (!DrawThemedFace(item, PBS_DISABLED))
            dc.FrameControl(item.rcItem, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_INACTIVE);
    } else {
        const int restingState = item.itemState & ODS_FOCUS ? PBS_DEFAULTED : PBS_NORMAL;
        if (!DrawThemedFace(item, IsHot(item) ? PBS_HOT : restingState))
            dc.Edge(item.rcItem, EDGE_RAISED);
    }
}

void KBitmapButton::DrawImage(const DRAWITEMSTRUCT& item) const
{
    const bool disabled = mKind != Kind::Frameless && (item.itemState & ODS_DISABLED);
    const int shift = (LooksPressed(item) ? 1 : 0) - kImageSize / 2;
    const KRect place(KRect(item.rcItem).Center().Moved(shift, shift), KSize(kImageSize, kImageSize));
    if (mImages.Count() > 0) {
        mImages.Draw(item.hDC, disabled ? mImageIndex + 1 : mImageIndex, place.TopLeft());
        return;
    }

    const auto icon = reinterpret_cast<HICON>(Send(BM_GETIMAGE, IMAGE_ICON));
    if (!icon)
        return;
    if (disabled) {
        const KSelectedObject background(item.hDC, GetSysColorBrush(COLOR_3DLIGHT));
        KWexImage(icon).Draw(item.hDC, place);
    } else {
        DrawIconEx(item.hDC, place.left, place.top, icon, kImageSize, kImageSize, 0, nullptr, DI_NORMAL);
    }
}
