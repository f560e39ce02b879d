#pragma once

#include "framework/window/Message.h"

/// One of a window's own two scroll bars: `KScrollBar(*this, SB_VERT).Position()`.
class KScrollBar {
public:
    KScrollBar(HWND window, int bar) : mWindow(window), mBar(bar) {}

    /// Positions run from 0 to the maximum, and a page of them is in view. The bar shows only while some are not.
    void SetRange(int maximum, int page) const;
    /// The highest position that can be scrolled to.
    int Limit() const;

    int Position() const { return Read().nPos; }
    /// Answers the position after it was kept between 0 and the limit.
    int SetPosition(int position) const;
    /// The position that a WM_HSCROLL or WM_VSCROLL request asks for, between 0 and the limit.
    int RequestedPosition(const KMessage& request, int line, int page) const;

private:
    SCROLLINFO Read() const;

    HWND mWindow;
    int mBar;
};
