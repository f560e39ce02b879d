/*
 * Tests for a display by creating an unseen window, and scales lengths by a resolution that is
 * read once per process.
 */
#include "host/app/gui/Screen.h"

#include "sdk/Win32.h"

namespace NHost {
namespace {

int ScreenResolution()
{
    HDC screen = GetDC(nullptr);
    const int resolution = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return resolution;
}

} // namespace

bool HasDisplay()
{
    HWND probe = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return probe && DestroyWindow(probe);
}

int Scaled(int pixels)
{
    static const int resolution = ScreenResolution();
    // At 144 dots per inch, 90 becomes 135.
    return MulDiv(pixels, resolution, USER_DEFAULT_SCREEN_DPI);
}

} // namespace NHost
