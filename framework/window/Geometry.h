#pragma once

// Windows' points, sizes and rectangles as values. Each can be passed wherever the plain structure is expected.

#include "sdk/Win32.h"

struct KSize : SIZE {
    constexpr KSize(int width = 0, int height = 0) : SIZE{width, height} {}
    constexpr KSize(const SIZE& size) : SIZE(size) {}

    constexpr bool operator==(const KSize& other) const { return cx == other.cx && cy == other.cy; }
};

struct KPoint : POINT {
    constexpr KPoint() : POINT{} {}
    constexpr KPoint(int atX, int atY) : POINT{atX, atY} {}
    constexpr KPoint(const POINT& point) : POINT(point) {}

    constexpr KPoint Moved(int dx, int dy) const { return KPoint(x + dx, y + dy); }
    constexpr bool operator==(const KPoint& other) const { return x == other.x && y == other.y; }
};

/// The right and bottom edges lie outside the rectangle.
struct KRect : RECT {
    constexpr KRect() : RECT{} {}
    constexpr KRect(int x1, int y1, int x2, int y2) : RECT{x1, y1, x2, y2} {}
    constexpr KRect(KPoint corner, KSize size) : RECT{corner.x, corner.y, corner.x + size.cx, corner.y + size.cy} {}
    constexpr KRect(const RECT& rect) : RECT(rect) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr KSize Size() const { return {Width(), Height()}; }
    constexpr KPoint TopLeft() const { return KPoint(left, top); }
    constexpr KPoint BottomRight() const { return KPoint(right, bottom); }
    constexpr KPoint Center() const { return KPoint((left + right) / 2, (top + bottom) / 2); }

    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(KPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr KRect Moved(int dx, int dy) const { return {TopLeft().Moved(dx, dy), Size()}; }
    /// Smaller by that much on each side; negative amounts make it larger.
    constexpr KRect Deflated(int dx, int dy) const { return KRect(left + dx, top + dy, right - dx, bottom - dy); }

    constexpr bool operator==(const KRect& other) const
    {
        return TopLeft() == other.TopLeft() && Size() == other.Size();
    }
};

/// What the task bar leaves of the monitor that is nearest to a screen point.
inline KRect WorkAreaAt(KPoint point)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}
