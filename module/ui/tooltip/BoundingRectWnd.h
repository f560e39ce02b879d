#pragma once

#include "framework/window/Controls.h"

#include <array>

/// A borderless popup that draws a line in one colour.
class KBoundingLineWnd : public KStaticCtrl {
public:
    explicit KBoundingLineWnd(COLORREF color) : mColor(color) {}

    bool Create(HWND parent);

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    COLORREF mColor;
};

/// The outline of a rectangle, made of four lines.
class KBoundingRectWnd : public KStaticCtrl {
public:
    explicit KBoundingRectWnd(COLORREF color);

    /// True when it and its lines exist, also from an earlier call.
    bool Create(HWND parent);
    void Hide() const;

private:
    std::array<KBoundingLineWnd, 4> mLines;
};
