#include "ui/controls/PopupButton.h"

#include "framework/window/Shapes.h"
#include "ui/support/Dpi.h"

#include <vsstyle.h>

namespace {

constexpr int kArrowPartWidth = 12;
/// The arrow is centred in a strip that is a little wider than its part, which keeps it clear of the frame.
constexpr int kArrowStripWidth = 14;
constexpr int kArrowHalfWidth = 3;
constexpr int kArrowHalfHeight = 2;
constexpr int kDividerInset = 4;

} // namespace

bool KPopupButton::SetMenu(UINT resourceId)
{
    if (!mMenu.Load(resourceId))
        return false;
    UpdateMenuState();
    return true;
}

LRESULT KPopupButton::OnMessage(const KMessage& message)
{
    if (mDelegate && !DelegateAllows(message)) {
        Invalidate(false);
        return 0;
    }
    if (message.id == WM_KEYDOWN && message.Key() == VK_APPS) {
        DropMenu();
        return 0;
    }
    if (message.id == WM_MOUSELEAVE)
        Parent().Post(WM_MOUSELEAVE);
    return KOwnerDrawnButton::OnMessage(message);
}

LRESULT KPopupButton::OnLButtonDown(const KMessage& message)
{
    if (IsPushed())
        return 0;
    if (!ArrowPart().Contains(message.Point()))
        return DefaultProc(message);
    DropMenu();
    return 0;
}

bool KPopupButton::DelegateAllows(const KMessage& message)
{
    switch (message.id) {
    case WM_KEYDOWN: return mDelegate->OnKeyDown(*this, message.Key());
    case WM_SETFOCUS: return mDelegate->OnSetFocus(*this);
    case WM_KILLFOCUS: return mDelegate->OnKillFocus(*this);
    case WM_ENABLE: return mDelegate->OnEnable(*this, message.wParam != 0);
    default: return true;
    }
}

KRect KPopupButton::ArrowPart() const
{
    KRect part = ClientRect();
    part.left = part.right - ScaleX(kArrowPartWidth);
    return part;
}

void KPopupButton::DropMenu()
{
    if (mDelegate)
        mDelegate->PrepareMenu(mMenu);
    const HMENU popup = mMenu.SubMenu(0);
    if (!popup)
        return;
    UpdateMenuState();
    SetPushed(true);
    Update();
    // All messages are handled while the menu is open.
    if (!Survives([&] { TrackMenu(popup, TPM_RIGHTALIGN, ToScreen(ArrowPart().BottomRight()), Parent()); }))
        return;
    SetPushed(false);
    Invalidate(false);
}

void KPopupButton::UpdateMenuState() const
{
    if (KWindow* parent = FromHandle(Parent()))
        UpdateMenuCommands(mMenu.SubMenu(0), *parent);
    Invalidate(false);
}

bool KPopupButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    DrawFace(item);

    const KDC dc = item.hDC;
    const int shift = item.itemState & ODS_SELECTED ? 1 : 0;
    const KRect content = KRect(item.rcItem).Moved(shift, shift);
    KRect textArea = content;
    textArea.right -= ScaleX(kArrowPartWidth);
    DrawCaption(dc, textArea);
    dc.Line(KPoint(textArea.right, content.top + kDividerInset), KPoint(textArea.right, content.bottom - kDividerInset),
            GetSysColor(COLOR_GRAYTEXT));
    DrawArrow(dc, content);

    if (item.itemState & ODS_FOCUS)
        DrawFocus(item);
    return true;
}

void KPopupButton::DrawFace(const DRAWITEMSTRUCT& item) const
{
    const bool pushed = item.itemState & ODS_SELECTED;
    int state = item.itemState & ODS_DEFAULT ? PBS_DEFAULTED : PBS_NORMAL;
    if (pushed)
        state = PBS_PRESSED;
    else if (IsHot(item))
        state = PBS_HOT;
    if (!DrawThemedFace(item, state))
        KDC(item.hDC).FrameControl(item.rcItem, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
}

void KPopupButton::DrawCaption(const KDC& dc, const KRect& area) const
{
    constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const bool disabled = !IsEnabled() || mMenu.IsDisabled(ControlId());
    if (disabled)
        dc.Text(Text(), area.Moved(1, 1), kFormat, GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.Text(Text(), area, kFormat, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
}

void KPopupButton::DrawArrow(const KDC& dc, const KRect& button) const
{
    const KPoint center(button.right - ScaleX(kArrowStripWidth) / 2, button.Center().y);
    const int halfWidth = ScaleX(kArrowHalfWidth);
    const int halfHeight = ScaleX(kArrowHalfHeight);
    DrawTriangle(dc, center.Moved(-halfWidth, -halfHeight), center.Moved(halfWidth, -halfHeight),
                 center.Moved(0, halfHeight - 1), GetSysColor(IsEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}
