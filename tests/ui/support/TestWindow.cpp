/*
 * Provides a top-level window for tests that records the messages it receives, along with helpers
 * to paint at once and read a pixel. The constructor shows and focuses the window, and tests then
 * query the record through Received and CommandCount.
 */
#include "tests/ui/support/TestWindow.h"

#include "framework/window/DC.h"
#include "tests/ui/support/Input.h"

#include <algorithm>

KTestWindow::KTestWindow()
{
    // For good, so that the clipboard outlives the window.
    [[maybe_unused]] static const HRESULT ole = OleInitialize(nullptr);

    // Away from the middle of the screen, where the pointer starts.
    Create({.rect = {KPoint(0, 0), KSize(800, 600)},
            .style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
            .exStyle = WS_EX_CONTROLPARENT});
    SetCursorPos(1000, 800);
    SetForegroundWindow(*this);
    Focus();
    PumpMessages();
}

KTestWindow::~KTestWindow()
{
    // Done here rather than in the base class, so that OnMessage and its record still exist for
    // the closing messages.
    Destroy();
    PumpMessages();
}

int KTestWindow::CommandCount(UINT id, UINT code) const
{
    // Compares the whole wParam, so both id and notification code must match.
    return static_cast<int>(std::ranges::count(Received(WM_COMMAND), MAKEWPARAM(id, code), &KMessage::wParam));
}

std::vector<KMessage> KTestWindow::Received(UINT id) const
{
    std::vector<KMessage> found = mMessages;
    std::erase_if(found, [id](const KMessage& message) { return message.id != id; });
    return found;
}

LRESULT KTestWindow::OnMessage(const KMessage& message)
{
    // Recorded before handling, so messages sent by a handler follow the one that caused them.
    mMessages.push_back(message);
    if (message.id != WM_ERASEBKGND)
        return KWindow::OnMessage(message);
    KDC(message.DC()).Fill(ClientRect(), GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void PaintNow(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

COLORREF PixelAt(HWND window, KPoint point)
{
    // Lets pending paint messages run first, so the pixel shows the current state.
    PumpMessages();
    return GetPixel(KClientDC(window), point.x, point.y);
}
