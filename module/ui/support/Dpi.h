#pragma once

#include "framework/window/Geometry.h"

// Sizes are written for 96 dpi. These scale them to the screen's resolution, which is read once, and round to zero.

int ScaleX(int pixels);
int ScaleY(int pixels);

inline KSize Scale(KSize size)
{
    return {ScaleX(size.cx), ScaleY(size.cy)};
}
