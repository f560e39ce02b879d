#pragma once

#include "framework/window/DC.h"

/// Filled, with the corners and the edges between them included.
void DrawTriangle(const KDC& dc, KPoint a, KPoint b, KPoint c, COLORREF color);

/// A border of one pixel just inside the rectangle, in two colours that make it look raised or sunken.
void DrawShadedFrame(const KDC& dc, const KRect& rect, COLORREF topLeft, COLORREF bottomRight);
