#include "ui/support/ThemeApi.h"

#include <uxtheme.h>
#include <vsstyle.h>

namespace {

template <class Function>
void Find(HMODULE library, const char* name, Function*& function)
{
    function = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

} // namespace

KThemeApi& KThemeApi::Instance()
{
    static KThemeApi instance("uxtheme.dll");
    return instance;
}

bool KThemeApi::IsThemeActive()
{
    LoadThemeApi();
    return mIsThemeActive && mIsThemeActive();
}

HTHEME KThemeApi::OpenThemeData(HWND window, const wchar_t* classList)
{
    LoadThemeApi();
    return mOpenThemeData ? mOpenThemeData(window, classList) : nullptr;
}

HRESULT KThemeApi::CloseThemeData(HTHEME theme)
{
    LoadThemeApi();
    return mCloseThemeData ? mCloseThemeData(theme) : E_FAIL;
}

HRESULT KThemeApi::DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const KRect& rect)
{
    LoadThemeApi();
    return mDrawThemeBackground ? mDrawThemeBackground(theme, dc, part, state, &rect, nullptr) : E_FAIL;
}

std::optional<KSize> KThemeApi::GetGripperSize(HTHEME theme, HDC dc)
{
    LoadThemeApi();
    KSize size;
    if (!mGetThemePartSize || FAILED(mGetThemePartSize(theme, dc, SP_GRIPPER, 0, nullptr, TS_DRAW, &size)))
        return std::nullopt;
    return size;
}

void KThemeApi::LoadThemeApi()
{
    // Never freed: a DLL must not free a library while it is being unloaded itself.
    const HMODULE library = mLoaded ? nullptr : LoadLibraryA(mLibrary);
    if (!library)
        return;
    Find(library, "IsThemeActive", mIsThemeActive);
    Find(library, "OpenThemeData", mOpenThemeData);
    Find(library, "CloseThemeData", mCloseThemeData);
    Find(library, "DrawThemeBackground", mDrawThemeBackground);
    Find(library, "GetThemePartSize", mGetThemePartSize);
    mLoaded = true;
}
