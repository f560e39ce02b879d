#pragma once

#include "framework/window/Window.h"

/// Sees the messages of a window before the window does. A window can have any number of hooks, and the one that was
/// installed last sees each message first. A hook ends with its window, or with this object.
class CHookWnd {
public:
    CHookWnd() = default;
    CHookWnd(const CHookWnd&) = delete;
    CHookWnd& operator=(const CHookWnd&) = delete;
    virtual ~CHookWnd() { Unhook(); }

    /// Does nothing when this object hooks a window already, or when the window doesn't exist.
    void HookWindow(KWindow& window);
    void Unhook();
    static void RemoveAllHooks(HWND window);

    /// Null while nothing is hooked.
    KWindow* GetHookedWindow() const { return mWindow; }

protected:
    /// This one passes the message on, to the next hook or to the window.
    virtual LRESULT WindowProc(const KMessage& message);
    /// Passes on the message that is being handled.
    LRESULT Default() { return CHookWnd::WindowProc(KCurrentMessage::Get()); }

private:
    static CHookWnd* FirstHook(HWND window);
    static LRESULT CALLBACK HookProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

    KWindow* mWindow = nullptr;
    /// Kept apart from the window's object, which may go before the window does.
    HWND mHookedHandle = nullptr;
    WNDPROC mPreviousProc = nullptr;
    CHookWnd* mNextHook = nullptr;
};
