#include "framework/window/MoveBatch.h"

KMoveBatch::~KMoveBatch()
{
    if (mBatch)
        EndDeferWindowPos(mBatch);
}

void KMoveBatch::Move(HWND window, const KRect& bounds, UINT flags)
{
    if (mBatch && IsWindow(window)) {
        mBatch = DeferWindowPos(mBatch, window, nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                                flags | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
