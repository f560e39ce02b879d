#pragma once

#include "framework/window/Geometry.h"

/// Collects changes to the children of one window, and applies them together at the end of the scope. Windows that
/// don't exist are passed over.
class KMoveBatch {
public:
    KMoveBatch() = default;
    KMoveBatch(const KMoveBatch&) = delete;
    KMoveBatch& operator=(const KMoveBatch&) = delete;
    ~KMoveBatch();

    /// Takes further SWP_ flags. The windows keep their order, and none is activated.
    void Move(HWND window, const KRect& bounds, UINT flags);
    void Hide(HWND window) { Move(window, {}, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE); }

private:
    /// Null once the system has given the batch up.
    HDWP mBatch = BeginDeferWindowPos(1);
};
