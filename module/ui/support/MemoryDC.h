#pragma once

#include "framework/window/DC.h"

/// An off-screen surface for painting without flicker: Begin, draw in the target's coordinates, End.
class KMemoryDC : public KDC {
public:
    /// Makes the surface anew. Where there is no memory for all of the area, it covers the middle of it.
    void Begin(HDC target, const KRect& area);
    /// Copies the area to the same place on the target.
    void End(HDC target, const KRect& area) const;

private:
    // In this order, because a bitmap can't be deleted while a device context holds it.
    KBitmap mBitmap;
    KOwnedDC mSurface;
};
