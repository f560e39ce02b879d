#pragma once

#include "framework/window/Message.h"

#include <string>

/// Any window, ours or not, or none: a handle with the everyday operations. It converts to HWND, so whatever it lacks
/// is a plain Windows call. Without a window every operation does nothing.
class KWindowHandle {
public:
    KWindowHandle(HWND handle = nullptr) : mHandle(handle) {}

    HWND Handle() const { return mHandle; }
    operator HWND() const { return mHandle; }
    bool Exists() const { return mHandle && IsWindow(mHandle); }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    /// For a message whose lParam is a pointer.
    template <class T>
    LRESULT Send(UINT message, WPARAM wParam, T* data) const
    {
        return Send(message, wParam, reinterpret_cast<LPARAM>(data));
    }
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    /// Posts a command as a menu would. The id is a number or an enumerator.
    template <class Id>
    void PostCommand(Id id) const
    {
        Post(WM_COMMAND, static_cast<WPARAM>(id));
    }

    KWindowHandle Parent() const { return GetParent(mHandle); }
    /// The direct child with that control id.
    KWindowHandle Item(UINT id) const { return GetDlgItem(mHandle, static_cast<int>(id)); }
    UINT ControlId() const { return static_cast<UINT>(GetDlgCtrlID(mHandle)); }

    DWORD Style() const { return static_cast<DWORD>(GetWindowLongA(mHandle, GWL_STYLE)); }
    void AddStyle(DWORD style) const;
    void AddExStyle(DWORD style) const;

    std::string Text() const;
    void SetText(const std::string& text) const { SetWindowTextA(mHandle, text.c_str()); }
    HFONT Font() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }
    void SetFont(HFONT font) const { Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

    KRect ClientRect() const;
    /// The whole window, in screen coordinates.
    KRect WindowRect() const;
    /// The whole window, in the coordinates that Move takes: a child's are those of its parent's client area.
    KRect Bounds() const;
    void Move(const KRect& bounds) const;

    KPoint ToScreen(KPoint point) const;
    KRect ToScreen(const KRect& rect) const { return {ToScreen(rect.TopLeft()), rect.Size()}; }
    KPoint ToClient(KPoint point) const;
    KRect ToClient(const KRect& rect) const { return {ToClient(rect.TopLeft()), rect.Size()}; }

    /// True only when its parents are shown too.
    bool IsVisible() const { return IsWindowVisible(mHandle); }
    /// Shows without activating.
    void Show(bool show = true) const { ShowWindow(mHandle, show ? SW_SHOWNA : SW_HIDE); }
    bool IsEnabled() const { return IsWindowEnabled(mHandle); }
    void Enable(bool enable = true) const { EnableWindow(mHandle, enable); }

    /// Asks for a WM_PAINT; Update sends a pending one at once.
    void Invalidate(bool erase = true) const;
    void Invalidate(const KRect& rect, bool erase = true) const;
    void Update() const;

    bool HasFocus() const { return mHandle && GetFocus() == mHandle; }
    void Focus() const;
    bool HasCapture() const { return mHandle && GetCapture() == mHandle; }
    /// Asks for one WM_MOUSELEAVE.
    void TrackMouseLeave() const;

    /// Replaces a running timer of the same id.
    void StartTimer(UINT_PTR id, UINT milliseconds) const;
    void StopTimer(UINT_PTR id) const;

protected:
    HWND mHandle;
};

/// Posts a mouse message to whatever window lies at the screen point, and answers that window.
HWND PostMouseMessageAt(KPoint screenPoint, UINT message, WPARAM keys);
