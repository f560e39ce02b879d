#pragma once

#include "framework/window/Geometry.h"
#include "framework/window/UniqueHandle.h"

#include <commctrl.h>

struct KImageListCloser {
    void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
};

/// Owns a list of images of one size, or none.
class KImageList : public KUniqueHandle<HIMAGELIST, KImageListCloser> {
public:
    /// Replaces the images by those that stand side by side in a bitmap resource, in full colour; by none when that
    /// fails.
    bool Load(UINT bitmapId, int imageWidth, COLORREF transparent);

    int Count() const { return Get() ? ImageList_GetImageCount(Get()) : 0; }
    KSize ImageSize() const;
    /// Draws nothing for an index without an image.
    void Draw(HDC dc, int index, KPoint corner) const;
};
