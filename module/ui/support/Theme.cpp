#include "ui/support/Theme.h"

KTheme::KTheme(HWND window, const wchar_t* classList)
{
    if (KThemeApi& api = KThemeApi::Instance(); api.IsThemeActive())
        Reset(api.OpenThemeData(window, classList));
}

bool KTheme::DrawBackground(HDC dc, int part, int state, const KRect& rect) const
{
    return Get() && SUCCEEDED(KThemeApi::Instance().DrawThemeBackground(Get(), dc, part, state, rect));
}
