#include "ui/tooltip/InPlaceToolTipParent.h"

void KInPlaceToolTipParent::Attach(KWindow& owner)
{
    if (!owner.Exists())
        return;
    mInPlaceToolTip.CreateOnDemand(owner);
    HookWindow(owner);
}

LRESULT KInPlaceToolTipParent::WindowProc(const KMessage& message)
{
    switch (message.id) {
    case WM_MOUSELEAVE:
        // The system ends the tracking also when the pointer goes onto the tip, which lies over the owner. The tip sees
        // the pointer leave from there itself, and the next move over the owner asks for the tracking again.
        if (!mInPlaceToolTip.Covers(PointerPosition()))
            mInPlaceToolTip.Hide();
        mTrackingLeave = false;
        return 0;
    case WM_SETCURSOR:
        if (HIWORD(message.lParam) == WM_MOUSEMOVE)
            UpdateInPlaceToolTip();
        else
            mInPlaceToolTip.Hide();
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: return OnClick(message);
    case WM_DESTROY:
        mInPlaceToolTip.Close();
        mTrackingLeave = false;
        break;
    }
    return KToolTipParent::WindowProc(message);
}

/// A double click on a cut-off text mostly starts on the tip that covers it.
LRESULT KInPlaceToolTipParent::OnClick(const KMessage& message)
{
    const KWindow& owner = *GetHookedWindow();
    const bool passedOn = mInPlaceToolTip.TakePassedPress(owner, message);
    const UINT id = mClicks.Join(owner, message, owner.ToScreen(message.Point()), passedOn,
                                 static_cast<uint32_t>(GetMessageTime()));
    const KMessage joined{id, message.wParam, message.lParam};
    return KCurrentMessage::Handle(joined, [&] { return KToolTipParent::WindowProc(joined); });
}

void KInPlaceToolTipParent::UpdateInPlaceToolTip()
{
    const KWindow& owner = *GetHookedWindow();
    if (!std::exchange(mTrackingLeave, true))
        owner.TrackMouseLeave();

    const KPoint screenPoint = PointerPosition();
    if (const KIInPlaceToolTipChild* child = GetInPlaceChild(owner.ToClient(screenPoint))) {
        const auto [text, font] = child->GetToolTipText();
        mInPlaceToolTip.Show(text, DeepestChildAt(screenPoint), owner.ToScreen(child->GetToolTipRect()), font);
    } else {
        mInPlaceToolTip.Hide();
    }
}
