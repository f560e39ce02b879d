#pragma once

#include "framework/window/Gdi.h"
#include "framework/window/Geometry.h"

#include <string_view>

/// A device context that someone else owns. It converts to HDC, so whatever it lacks is a plain GDI call.
class KDC {
public:
    KDC(HDC handle = nullptr) : mHandle(handle) {}

    operator HDC() const { return mHandle; }

    void Fill(const KRect& rect, HBRUSH brush) const { FillRect(mHandle, &rect, brush); }
    void Fill(const KRect& rect, COLORREF color) const;
    /// A border of one pixel just inside the rectangle.
    void Frame(const KRect& rect, COLORREF color) const;
    /// One pixel wide, and without its last point.
    void Line(KPoint from, KPoint to, COLORREF color) const;
    void Edge(KRect rect, UINT edge, UINT sides = BF_RECT) const { DrawEdge(mHandle, &rect, edge, sides); }
    void FrameControl(KRect rect, UINT type, UINT state) const { DrawFrameControl(mHandle, &rect, type, state); }
    void FocusRect(const KRect& rect) const { DrawFocusRect(mHandle, &rect); }

    /// Draws in the selected font and the current colours, with a combination of DT_ flags.
    void Text(std::string_view text, KRect rect, UINT format) const;
    /// Draws in the selected font and the given colour, and leaves the background as it is.
    void Text(std::string_view text, const KRect& rect, UINT format, COLORREF color) const;
    /// The size of one line in the selected font.
    KSize TextExtent(std::string_view text) const;
    /// The size that Text needs with that format, where the text may have several lines.
    KSize MeasureText(std::string_view text, UINT format = 0) const;

protected:
    HDC mHandle;
};

/// The device context of a WM_PAINT.
class KPaintDC : public KDC {
public:
    explicit KPaintDC(HWND window) : mWindow(window) { mHandle = BeginPaint(window, &mPaint); }
    KPaintDC(const KPaintDC&) = delete;
    KPaintDC& operator=(const KPaintDC&) = delete;
    ~KPaintDC() { EndPaint(mWindow, &mPaint); }

    /// The part of the client area that needs painting.
    KRect UpdateRect() const { return mPaint.rcPaint; }

private:
    HWND mWindow;
    PAINTSTRUCT mPaint{};
};

/// A window's client area outside WM_PAINT, or the screen for a null window.
class KClientDC : public KDC {
public:
    explicit KClientDC(HWND window) : KDC(GetDC(window)), mWindow(window) {}
    KClientDC(const KClientDC&) = delete;
    KClientDC& operator=(const KClientDC&) = delete;
    ~KClientDC() { ReleaseDC(mWindow, mHandle); }

private:
    HWND mWindow;
};
