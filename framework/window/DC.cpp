#include "framework/window/DC.h"

void KDC::Fill(const KRect& rect, COLORREF color) const
{
    // Filling through the background colour needs no brush.
    const COLORREF background = SetBkColor(mHandle, color);
    ExtTextOutA(mHandle, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(mHandle, background);
}

void KDC::Frame(const KRect& rect, COLORREF color) const
{
    FrameRect(mHandle, &rect, KBrush(CreateSolidBrush(color)));
}

void KDC::Line(KPoint from, KPoint to, COLORREF color) const
{
    const KPen pen(CreatePen(PS_SOLID, 1, color));
    const KSelectedObject selected(mHandle, pen);
    MoveToEx(mHandle, from.x, from.y, nullptr);
    LineTo(mHandle, to.x, to.y);
}

void KDC::Text(std::string_view text, KRect rect, UINT format) const
{
    if (!text.empty())
        DrawTextA(mHandle, text.data(), static_cast<int>(text.size()), &rect, format);
}

void KDC::Text(std::string_view text, const KRect& rect, UINT format, COLORREF color) const
{
    const COLORREF previousColor = SetTextColor(mHandle, color);
    const int previousMode = SetBkMode(mHandle, TRANSPARENT);
    Text(text, rect, format);
    SetBkMode(mHandle, previousMode);
    SetTextColor(mHandle, previousColor);
}

KSize KDC::TextExtent(std::string_view text) const
{
    KSize size;
    GetTextExtentPoint32A(mHandle, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

KSize KDC::MeasureText(std::string_view text, UINT format) const
{
    KRect rect;
    if (!text.empty())
        DrawTextA(mHandle, text.data(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
    return rect.Size();
}
