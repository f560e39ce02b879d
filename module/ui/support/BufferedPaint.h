#pragma once

#include "ui/support/MemoryDC.h"

/// Answers a window's WM_PAINT without flicker: `paint(dc)` draws off the screen, and has to cover the client area.
template <class Paint>
void PaintBuffered(HWND window, Paint&& paint)
{
    const KPaintDC target(window);
    const KRect area = target.UpdateRect();
    if (area.IsEmpty())
        return;
    KMemoryDC surface;
    surface.Begin(target, area);
    paint(surface);
    surface.End(target, area);
}
