/*
 * Passes the everyday window operations on to Win32 for a handle that is only stored, never
 * destroyed here. Bounds and Move share one coordinate system, so a rectangle from the first can
 * be changed and given to the second. Posting a mouse message builds on the same conversions and
 * on the checked Post.
 */
#include "framework/window/WindowHandle.h"

// To several Windows functions a null window means "all windows" or "this thread". Hence the checks.

LRESULT KWindowHandle::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // The 0 for no window looks the same as a window's own answer of 0.
    return mHandle ? SendMessageA(mHandle, message, wParam, lParam) : 0;
}

void KWindowHandle::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (mHandle)
        PostMessageA(mHandle, message, wParam, lParam);
}

void KWindowHandle::AddStyle(DWORD style) const
{
    SetWindowLongA(mHandle, GWL_STYLE, static_cast<LONG>(Style() | style));
}

void KWindowHandle::AddExStyle(DWORD style) const
{
    SetWindowLongA(mHandle, GWL_EXSTYLE, GetWindowLongA(mHandle, GWL_EXSTYLE) | static_cast<LONG>(style));
}

std::string KWindowHandle::Text() const
{
    // The length leaves out the terminator, but the size given to GetWindowTextA includes it. For
    // "OK" the buffer has 3 characters, 2 are reported as copied, and the resize cuts the
    // terminator off. It also cuts any excess, since the first length may be too high.
    std::string text(GetWindowTextLengthA(mHandle) + 1, '\0');
    text.resize(GetWindowTextA(mHandle, text.data(), static_cast<int>(text.size())));
    return text;
}

KRect KWindowHandle::ClientRect() const
{
    KRect rect;
    GetClientRect(mHandle, &rect);
    return rect;
}

KRect KWindowHandle::WindowRect() const
{
    KRect rect;
    GetWindowRect(mHandle, &rect);
    return rect;
}

KRect KWindowHandle::Bounds() const
{
    // A child at screen position (150, 120), in a parent whose client area starts at (100, 100),
    // gives (50, 20) with its size unchanged.
    return Style() & WS_CHILD ? Parent().ToClient(WindowRect()) : WindowRect();
}

void KWindowHandle::Move(const KRect& bounds) const
{
    MoveWindow(mHandle, bounds.left, bounds.top, bounds.Width(), bounds.Height(), TRUE);
}

KPoint KWindowHandle::ToScreen(KPoint point) const
{
    ClientToScreen(mHandle, &point);
    return point;
}

KPoint KWindowHandle::ToClient(KPoint point) const
{
    ScreenToClient(mHandle, &point);
    return point;
}

void KWindowHandle::Invalidate(bool erase) const
{
    if (mHandle)
        InvalidateRect(mHandle, nullptr, erase);
}

void KWindowHandle::Invalidate(const KRect& rect, bool erase) const
{
    if (mHandle)
        InvalidateRect(mHandle, &rect, erase);
}

void KWindowHandle::Update() const
{
    if (mHandle)
        UpdateWindow(mHandle);
}

void KWindowHandle::Focus() const
{
    if (mHandle)
        SetFocus(mHandle);
}

void KWindowHandle::TrackMouseLeave() const
{
    TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = mHandle};
    TrackMouseEvent(&request);
}

void KWindowHandle::StartTimer(UINT_PTR id, UINT milliseconds) const
{
    // With a null window SetTimer ignores the id and starts a timer under a new one, which
    // StopTimer could not name.
    if (mHandle)
        SetTimer(mHandle, id, milliseconds, nullptr);
}

void KWindowHandle::StopTimer(UINT_PTR id) const
{
    if (mHandle)
        KillTimer(mHandle, id);
}

HWND PostMouseMessageAt(KPoint screenPoint, UINT message, WPARAM keys)
{
    const KWindowHandle window = WindowFromPoint(screenPoint);
    const KPoint point = window.ToClient(screenPoint);
    // The two client coordinates are packed into 16 bits each. With no window at the point nothing
    // is posted, and the answer is null.
    window.Post(message, keys, MAKELPARAM(point.x, point.y));
    return window;
}
