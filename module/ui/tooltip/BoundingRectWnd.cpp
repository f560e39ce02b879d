#include "ui/tooltip/BoundingRectWnd.h"

#include "framework/window/DC.h"

#include <algorithm>

namespace {

KCreateParams BorderlessPopup(HWND owner)
{
    return {.parent = owner, .rect = {0, 0, 1, 1}, .style = WS_POPUP, .exStyle = WS_EX_TOOLWINDOW};
}

} // namespace

bool KBoundingLineWnd::Create(HWND parent)
{
    return KWindow::Create(BorderlessPopup(parent));
}

LRESULT KBoundingLineWnd::OnMessage(const KMessage& message)
{
    if (message.id != WM_PAINT)
        return KStaticCtrl::OnMessage(message);
    KPaintDC(*this).Frame(ClientRect(), mColor);
    return 0;
}

KBoundingRectWnd::KBoundingRectWnd(COLORREF color)
    : mLines{KBoundingLineWnd(color), KBoundingLineWnd(color), KBoundingLineWnd(color), KBoundingLineWnd(color)}
{
}

bool KBoundingRectWnd::Create(HWND parent)
{
    if (Exists())
        return true;
    return KWindow::Create(BorderlessPopup(parent)) &&
           std::ranges::all_of(mLines, [this](KBoundingLineWnd& line) { return line.Create(*this); });
}

void KBoundingRectWnd::Hide() const
{
    for (const KBoundingLineWnd& line : mLines)
        line.Show(false);
}
