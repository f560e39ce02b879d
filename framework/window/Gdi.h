#pragma once

// Owners of drawing objects: `const KBrush brush(CreateSolidBrush(color));`

#include "framework/window/UniqueHandle.h"
#include "sdk/Win32.h"

struct KGdiCloser {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
    void operator()(HDC dc) const { DeleteDC(dc); }
    void operator()(HICON icon) const { DestroyIcon(icon); }
};

using KBitmap = KUniqueHandle<HBITMAP, KGdiCloser>;
using KBrush = KUniqueHandle<HBRUSH, KGdiCloser>;
using KFont = KUniqueHandle<HFONT, KGdiCloser>;
using KIcon = KUniqueHandle<HICON, KGdiCloser>;
using KPen = KUniqueHandle<HPEN, KGdiCloser>;
/// For a device context from CreateCompatibleDC.
using KOwnedDC = KUniqueHandle<HDC, KGdiCloser>;

/// The system's font for controls. Nobody owns it.
inline HFONT DefaultGuiFont()
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

/// What a font was made from: the starting point for a bold, turned or resized one.
inline LOGFONTA DescribeFont(HFONT font)
{
    LOGFONTA description{};
    GetObjectA(font, sizeof description, &description);
    return description;
}

/// Selects a font, brush, pen or bitmap into a device context until the end of the scope.
class KSelectedObject {
public:
    KSelectedObject(HDC dc, HGDIOBJ object) : mDC(dc), mPrevious(SelectObject(dc, object)) {}
    KSelectedObject(const KSelectedObject&) = delete;
    KSelectedObject& operator=(const KSelectedObject&) = delete;
    ~KSelectedObject() { SelectObject(mDC, mPrevious); }

private:
    HDC mDC;
    HGDIOBJ mPrevious;
};

/// Puts a device context's colours, modes, clipping and selected objects back at the end of the scope.
class KSavedDC {
public:
    explicit KSavedDC(HDC dc) : mDC(dc), mState(SaveDC(dc)) {}
    KSavedDC(const KSavedDC&) = delete;
    KSavedDC& operator=(const KSavedDC&) = delete;
    ~KSavedDC() { RestoreDC(mDC, mState); }

private:
    HDC mDC;
    int mState;
};
