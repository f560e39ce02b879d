#include "ui/controls/WexImage.h"

#include "framework/window/DC.h"

#include <vector>

namespace {

/// A copy with 32 bits for each pixel, whatever depth the bitmap has.
KBitmap MakeGrey(HBITMAP colors)
{
    BITMAP size{};
    GetObjectA(colors, sizeof size, &size);
    BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                       .biWidth = size.bmWidth,
                       .biHeight = -size.bmHeight,
                       .biPlanes = 1,
                       .biBitCount = 32}};
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size.bmWidth) * size.bmHeight);
    GetDIBits(KClientDC(nullptr), colors, 0, size.bmHeight, pixels.data(), &format, DIB_RGB_COLORS);

    for (RGBQUAD& pixel : pixels) {
        const auto grey = static_cast<BYTE>((30 * pixel.rgbRed + 59 * pixel.rgbGreen + 11 * pixel.rgbBlue) / 100);
        pixel.rgbRed = pixel.rgbGreen = pixel.rgbBlue = grey;
    }
    return KBitmap(CreateBitmap(size.bmWidth, size.bmHeight, 1, format.bmiHeader.biBitCount, pixels.data()));
}

} // namespace

KWexImage::KWexImage(HICON icon)
{
    ICONINFO parts{};
    if (!GetIconInfo(icon, &parts))
        return;
    const KBitmap mask(parts.hbmMask);
    const KBitmap colors(parts.hbmColor);
    const KBitmap grey = colors ? MakeGrey(colors) : KBitmap();
    parts.hbmColor = grey;
    mIcon.Reset(CreateIconIndirect(&parts));
}

void KWexImage::Draw(HDC dc, const KRect& rect) const
{
    // Given a brush, the system puts the icon together off the screen.
    const auto brush = static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
    DrawIconEx(dc, rect.left, rect.top, mIcon, rect.Width(), rect.Height(), 0, brush, DI_NORMAL);
}
