#include "ui/tooltip/ToolTipParent.h"

#include "framework/window/Resources.h"

namespace {

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT kShowDelay = 750;

/// The last match among the parent's descendants, each child coming before its own children.
HWND LastChildAt(HWND parent, KPoint screenPoint)
{
    HWND found = nullptr;
    for (KWindowHandle child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child.IsVisible() && child.ControlId() != 0 && child.WindowRect().Contains(screenPoint))
            found = child;
        if (const HWND inner = LastChildAt(child, screenPoint))
            found = inner;
    }
    return found;
}

} // namespace

void KToolTipParent::Attach(KWindow& owner)
{
    if (!owner.Exists())
        return;
    mToolTip.CreateOnDemand(owner);
    HookWindow(owner);
}

void KToolTipParent::ShowTipAt(bool show, HWND window, const KRect& hotRect, KPoint point,
                               std::vector<std::string> lines)
{
    if (!show || !window) {
        mToolTip.Hide();
    } else if (hotRect.IsEmpty() || hotRect.Contains(point)) {
        const KWindowHandle origin = window;
        const KPoint screenPoint = origin.ToScreen(point);
        mToolTip.Show(screenPoint, std::move(lines), DeepestChildAt(screenPoint), origin.ToScreen(hotRect));
    }
}

void KToolTipParent::HideToolTip()
{
    StopShowTimer();
    ShowToolTip(false, nullptr, {});
}

LRESULT KToolTipParent::WindowProc(const KMessage& message)
{
    switch (message.id) {
    case WM_SETCURSOR:
        // Unlike the mouse messages, this one also comes for the pointer over a child.
        switch (HIWORD(message.lParam)) {
        case WM_MOUSEMOVE: OnPointerMoved(PointerPosition()); break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: HideToolTip(); break;
        }
        break;
    case WM_TIMER:
        if (mWaiting && message.TimerId() == kShowTimer)
            OnShowTimer();
        break;
    case WM_DESTROY:
        // A popup belongs to the top-level window, so it wouldn't go with an owner that is a child.
        StopShowTimer();
        mToolTip.Close();
        break;
    }
    return Default();
}

void KToolTipParent::ShowToolTip(bool show, HWND window, KPoint screenPoint)
{
    if (!show || !window) {
        mToolTip.Hide();
        return;
    }
    for (const KToolTipEntry& entry : GetToolTipTable()) {
        if (entry.controlId != KWindowHandle(window).ControlId())
            continue;
        if (const std::string text = LoadText(entry.stringId); !text.empty()) {
            mToolTip.ShowText(screenPoint, text, window);
            return;
        }
    }
}

HWND KToolTipParent::DeepestChildAt(KPoint screenPoint) const
{
    return GetHookedWindow() ? LastChildAt(*GetHookedWindow(), screenPoint) : nullptr;
}

void KToolTipParent::OnPointerMoved(KPoint screenPoint)
{
    if (mToolTip.IsShown()) {
        if (mToolTip.StaysAt(screenPoint))
            return;
        mToolTip.Hide();
        PostMouseMessageAt(screenPoint, WM_MOUSEMOVE, 0);
    }

    const KWindow& owner = *GetHookedWindow();
    const KPoint position = owner.ToClient(screenPoint);
    if (position == mLastPosition)
        return;
    HideToolTip();
    owner.StartTimer(kShowTimer, kShowDelay);
    mWaiting = true;
    mLastPosition = position;
}

void KToolTipParent::OnShowTimer()
{
    const KWindow& owner = *GetHookedWindow();
    const KPoint screenPoint = PointerPosition();
    if (owner.ToClient(screenPoint) == mLastPosition) {
        const HWND child = DeepestChildAt(screenPoint);
        ShowToolTip(true, child ? child : owner.Handle(), screenPoint);
    }
    StopShowTimer();
}

void KToolTipParent::StopShowTimer()
{
    if (std::exchange(mWaiting, false) && GetHookedWindow())
        GetHookedWindow()->StopTimer(kShowTimer);
}
