#include "framework/window/Shapes.h"

#include <iterator>

void DrawTriangle(const KDC& dc, KPoint a, KPoint b, KPoint c, COLORREF color)
{
    const KSelectedObject pen(dc, GetStockObject(DC_PEN));
    const KSelectedObject brush(dc, GetStockObject(DC_BRUSH));
    SetDCPenColor(dc, color);
    SetDCBrushColor(dc, color);
    const POINT corners[] = {a, b, c};
    Polygon(dc, corners, std::size(corners));
}

void DrawShadedFrame(const KDC& dc, const KRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    dc.Frame(rect, bottomRight);
    dc.Fill(KRect(rect.TopLeft(), KSize(rect.Width() - 1, 1)), topLeft);
    dc.Fill(KRect(rect.TopLeft(), KSize(1, rect.Height() - 1)), topLeft);
}
