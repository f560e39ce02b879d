#include "ui/support/MemoryDC.h"

void KMemoryDC::Begin(HDC target, const KRect& area)
{
    constexpr int kMaxAttempts = 99;
    mSurface.Reset(CreateCompatibleDC(target));
    mHandle = mSurface;
    mBitmap.Reset();

    KRect covered = area;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        mBitmap.Reset(CreateCompatibleBitmap(target, covered.Width(), covered.Height()));
        if (mBitmap)
            break;
        covered = covered.Deflated(covered.Width() / 4, covered.Height() / 4);
    }
    SelectObject(mHandle, mBitmap);
    SetWindowOrgEx(mHandle, covered.left, covered.top, nullptr);
}

void KMemoryDC::End(HDC target, const KRect& area) const
{
    BitBlt(target, area.left, area.top, area.Width(), area.Height(), mHandle, area.left, area.top, SRCCOPY);
}
