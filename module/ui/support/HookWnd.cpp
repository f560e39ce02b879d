#include "ui/support/HookWnd.h"

#include "framework/window/WindowClass.h"

namespace {

/// The window property that holds the first hook of the chain.
constexpr const char* kFirstHook = "HookWnd_P";

} // namespace

void CHookWnd::HookWindow(KWindow& window)
{
    if (mWindow || !window.Exists())
        return;
    mWindow = &window;
    mHookedHandle = window;
    mNextHook = FirstHook(window);
    SetPropA(window, kFirstHook, this);
    mPreviousProc = mNextHook ? mNextHook->mPreviousProc : ReplaceWindowProc(window, HookProc);
}

void CHookWnd::Unhook()
{
    if (!mWindow)
        return;
    CHookWnd* before = FirstHook(mHookedHandle);
    if (before != this) {
        while (before && before->mNextHook != this)
            before = before->mNextHook;
        if (before)
            before->mNextHook = mNextHook;
    } else if (mNextHook) {
        SetPropA(mHookedHandle, kFirstHook, mNextHook);
    } else {
        RemovePropA(mHookedHandle, kFirstHook);
        ReplaceWindowProc(mHookedHandle, mPreviousProc);
    }
    mWindow = nullptr;
    mHookedHandle = nullptr;
    mPreviousProc = nullptr;
    mNextHook = nullptr;
}

void CHookWnd::RemoveAllHooks(HWND window)
{
    while (CHookWnd* hook = FirstHook(window))
        hook->Unhook();
}

LRESULT CHookWnd::WindowProc(const KMessage& message)
{
    if (mNextHook)
        return mNextHook->WindowProc(message);
    // The hook may have ended while it handled this very message.
    if (!mPreviousProc)
        return 0;
    return CallWindowProcA(mPreviousProc, mHookedHandle, message.id, message.wParam, message.lParam);
}

CHookWnd* CHookWnd::FirstHook(HWND window)
{
    return static_cast<CHookWnd*>(GetPropA(window, kFirstHook));
}

LRESULT CHookWnd::HookProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    const KMessage message{id, wParam, lParam};
    return KCurrentMessage::Handle(message, [&]() -> LRESULT {
        CHookWnd* const first = FirstHook(window);
        if (!first)
            return E_FAIL;
        if (id != WM_NCDESTROY)
            return first->WindowProc(message);
        const WNDPROC previous = first->mPreviousProc;
        RemoveAllHooks(window);
        return CallWindowProcA(previous, window, id, wParam, lParam);
    });
}
