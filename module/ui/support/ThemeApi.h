#pragma once

#include "framework/window/Geometry.h"

#include <optional>

using HTHEME = HANDLE;

/// The system's visual styles, loaded at run time. Where the library or a function is missing, the operation fails,
/// and the caller draws the classic look.
class KThemeApi {
public:
    explicit KThemeApi(const char* library) : mLibrary(library) {}

    static KThemeApi& Instance();

    bool IsThemeActive();
    HTHEME OpenThemeData(HWND window, const wchar_t* classList);
    HRESULT CloseThemeData(HTHEME theme);
    HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const KRect& rect);
    /// The size at which the size grip of the "STATUS" theme is drawn.
    std::optional<KSize> GetGripperSize(HTHEME theme, HDC dc);

private:
    void LoadThemeApi();

    const char* mLibrary;
    bool mLoaded = false;
    BOOL (*mIsThemeActive)() = nullptr;
    HTHEME (*mOpenThemeData)(HWND, LPCWSTR) = nullptr;
    HRESULT (*mCloseThemeData)(HTHEME) = nullptr;
    HRESULT (*mDrawThemeBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*) = nullptr;
    HRESULT (*mGetThemePartSize)(HTHEME, HDC, int, int, const RECT*, int, SIZE*) = nullptr;
};
