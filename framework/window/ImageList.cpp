#include "framework/window/ImageList.h"

#include "framework/window/Gdi.h"
#include "framework/window/Resources.h"

bool KImageList::Load(UINT bitmapId, int imageWidth, COLORREF transparent)
{
    constexpr int kGrowth = 4;
    Reset();
    const KBitmap strip(LoadBitmapA(FindResourceModule(bitmapId, RT_BITMAP), MAKEINTRESOURCEA(bitmapId)));
    BITMAP description{};
    if (!strip || !GetObjectA(strip, sizeof description, &description))
        return false;

    Reset(ImageList_Create(imageWidth, description.bmHeight, ILC_COLOR32 | ILC_MASK, 0, kGrowth));
    if (Get() && ImageList_AddMasked(Get(), strip, transparent) < 0)
        Reset();
    return Get() != nullptr;
}

KSize KImageList::ImageSize() const
{
    int width = 0;
    int height = 0;
    if (Get())
        ImageList_GetIconSize(Get(), &width, &height);
    return {width, height};
}

void KImageList::Draw(HDC dc, int index, KPoint corner) const
{
    if (index >= 0 && index < Count())
        ImageList_Draw(Get(), index, dc, corner.x, corner.y, ILD_TRANSPARENT);
}
