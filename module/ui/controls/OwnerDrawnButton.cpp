#include "ui/controls/OwnerDrawnButton.h"

#include "ui/support/Theme.h"

#include <vsstyle.h>

LRESULT KOwnerDrawnButton::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLButtonDown({WM_LBUTTONDOWN, message.wParam, message.lParam});
    case WM_MOUSEMOVE:
        if (!std::exchange(mHot, true)) {
            TrackMouseLeave();
            Invalidate(false);
        }
        break;
    case WM_MOUSELEAVE:
        mHot = false;
        Invalidate(false);
        break;
    case WM_KILLFOCUS: Invalidate(false); break;
    case WM_ERASEBKGND: return TRUE;
    }
    return KButtonCtrl::OnMessage(message);
}

void KOwnerDrawnButton::FillFace(const DRAWITEMSTRUCT& item)
{
    KDC(item.hDC).Fill(item.rcItem, GetSysColor(COLOR_BTNFACE));
}

bool KOwnerDrawnButton::DrawThemedFace(const DRAWITEMSTRUCT& item, int state) const
{
    // A theme leaves the corners as they are.
    FillFace(item);
    return KTheme(*this, L"BUTTON").DrawBackground(item.hDC, BP_PUSHBUTTON, state, item.rcItem);
}

void KOwnerDrawnButton::DrawFocus(const DRAWITEMSTRUCT& item)
{
    const int insetX = GetSystemMetrics(SM_CXFOCUSBORDER) + GetSystemMetrics(SM_CXEDGE);
    const int insetY = GetSystemMetrics(SM_CYFOCUSBORDER) + GetSystemMetrics(SM_CYEDGE);
    KDC(item.hDC).FocusRect(KRect(item.rcItem).Deflated(insetX, insetY));
}
