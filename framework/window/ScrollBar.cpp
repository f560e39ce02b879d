#include "framework/window/ScrollBar.h"

#include <algorithm>

void KScrollBar::SetRange(int maximum, int page) const
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE | SIF_PAGE, .nMax = std::max(maximum, 0)};
    info.nPage = static_cast<UINT>(std::clamp(page, 0, info.nMax + 1));
    // The system would draw the bar again even for the same range, and views ask for theirs at every key.
    if (const SCROLLINFO now = Read(); now.nMax != info.nMax || now.nPage != info.nPage)
        SetScrollInfo(mWindow, mBar, &info, TRUE);
}

int KScrollBar::Limit() const
{
    const SCROLLINFO info = Read();
    return std::max(info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0), 0);
}

int KScrollBar::SetPosition(int position) const
{
    const SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_POS, .nPos = std::clamp(position, 0, Limit())};
    // A bar that was never given a range would get one of the system's choosing.
    if (info.nPos != Position())
        SetScrollInfo(mWindow, mBar, &info, TRUE);
    return info.nPos;
}

int KScrollBar::RequestedPosition(const KMessage& request, int line, int page) const
{
    const SCROLLINFO info = Read();
    const auto within = [this](int position) { return std::clamp(position, 0, Limit()); };
    switch (request.ScrollCode()) {
    case SB_TOP: return 0;
    case SB_BOTTOM: return Limit();
    case SB_LINEUP: return within(info.nPos - line);
    case SB_LINEDOWN: return within(info.nPos + line);
    case SB_PAGEUP: return within(info.nPos - page);
    case SB_PAGEDOWN: return within(info.nPos + page);
    // A request that another program sends has its position in the message alone, where there are only 16 bits.
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return within(Limit() <= MAXWORD ? HIWORD(request.wParam) : info.nTrackPos);
    default: return info.nPos;
    }
}

SCROLLINFO KScrollBar::Read() const
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    GetScrollInfo(mWindow, mBar, &info);
    return info;
}
