#pragma once

#include "framework/window/Gdi.h"
#include "framework/window/Geometry.h"

/// An icon in shades of grey, for a disabled button. A black-and-white icon stays as it is.
class KWexImage {
public:
    explicit KWexImage(HICON icon);

    /// Fills the rectangle with the device context's brush, and draws the icon over all of it.
    void Draw(HDC dc, const KRect& rect) const;

private:
    KIcon mIcon;
};
