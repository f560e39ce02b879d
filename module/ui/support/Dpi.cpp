#include "ui/support/Dpi.h"

#include "framework/window/DC.h"

namespace {

double ScreenFactor(int capability)
{
    return GetDeviceCaps(KClientDC(nullptr), capability) / double{USER_DEFAULT_SCREEN_DPI};
}

} // namespace

int ScaleX(int pixels)
{
    static const double factor = ScreenFactor(LOGPIXELSX);
    return static_cast<int>(pixels * factor);
}

int ScaleY(int pixels)
{
    static const double factor = ScreenFactor(LOGPIXELSY);
    return static_cast<int>(pixels * factor);
}
