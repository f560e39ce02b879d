#pragma once

#include "framework/window/Geometry.h"

/// A WM_COMMAND: a control's notification, or a menu command (code 0, like a button's click, and no control).
struct KCommand {
    UINT id = 0;
    UINT code = 0;
    HWND control = nullptr;
};

/// A window message. Each operation unpacks the arguments of the messages that its comment names.
struct KMessage {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    /// Mouse messages; in screen coordinates for the wheel, WM_NCHITTEST and WM_CONTEXTMENU.
    KPoint Point() const { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }
    /// Mouse messages: the MK_ flags.
    UINT Keys() const { return LOWORD(wParam); }
    /// WM_MOUSEWHEEL: WHEEL_DELTA for each notch away from the user.
    int WheelDelta() const { return GET_WHEEL_DELTA_WPARAM(wParam); }

    /// WM_KEYDOWN, WM_KEYUP: the virtual-key code.
    UINT Key() const { return static_cast<UINT>(wParam); }
    /// WM_CHAR: the character, from 0 to 255.
    UINT Char() const { return static_cast<UINT>(wParam); }
    /// Key messages and WM_CHAR.
    UINT RepeatCount() const { return LOWORD(lParam); }
    UINT KeyFlags() const { return HIWORD(lParam); }

    /// WM_GETDLGCODE: whether the dialog manager is asking about that key, or about the character that it types
    /// (which has the same code for Tab, Enter and Esc).
    bool AsksAboutKey(UINT key) const
    {
        return lParam && (As<MSG>().message == WM_KEYDOWN || As<MSG>().message == WM_CHAR) && As<MSG>().wParam == key;
    }

    /// WM_SIZE: the new client size.
    KSize Size() const { return {LOWORD(lParam), HIWORD(lParam)}; }
    /// WM_HSCROLL, WM_VSCROLL: the SB_ request.
    UINT ScrollCode() const { return LOWORD(wParam); }
    /// WM_TIMER.
    UINT_PTR TimerId() const { return wParam; }
    /// WM_ERASEBKGND and the WM_CTLCOLOR messages.
    HDC DC() const { return reinterpret_cast<HDC>(wParam); }
    /// WM_COMMAND.
    KCommand Command() const { return {LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)}; }

    /// The structure that lParam points to.
    template <class T>
    T& As() const
    {
        return *reinterpret_cast<T*>(lParam);
    }
};

/// Whether the message tells a window that it has just been hidden.
inline bool IsHidingMessage(const KMessage& message)
{
    return message.id == WM_WINDOWPOSCHANGED && (message.As<WINDOWPOS>().flags & SWP_HIDEWINDOW);
}

/// Whether a key was down when the message that is being handled was made.
inline bool IsKeyDown(int key)
{
    return GetKeyState(key) < 0;
}

/// Where the mouse pointer is now, in screen coordinates.
inline KPoint PointerPosition()
{
    KPoint position;
    GetCursorPos(&position);
    return position;
}

/// The record of the message that is being handled. Every window procedure of ours runs inside Handle.
class KCurrentMessage {
public:
    static const KMessage& Get() { return gMessage; }

    /// Runs the handler with the message as the current one. An exception ends here, as the message's failure.
    template <class Handler>
    static LRESULT Handle(const KMessage& message, Handler&& handler) noexcept
    {
        const KMessage outer = gMessage;
        gMessage = message;
        LRESULT result = message.id == WM_CREATE ? -1 : 0;
        try {
            result = handler();
        } catch (...) {
            OutputDebugStringA("Lumbra: a window's message handler failed\n");
        }
        gMessage = outer;
        return result;
    }

private:
    static inline KMessage gMessage;
};
