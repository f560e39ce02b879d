#pragma once

#include "framework/window/Window.h"

#include <vector>

/// A visible, active top-level window of 800 x 600 pixels to put controls in. It starts OLE on the thread, and keeps
/// what its children tell it.
class KTestWindow : public KWindow {
public:
    KTestWindow();
    ~KTestWindow() override;

    /// How often that command came.
    int CommandCount(UINT id, UINT code = 0) const;
    /// The messages with that id that came so far.
    std::vector<KMessage> Received(UINT id) const;

protected:
    LRESULT OnMessage(const KMessage& message) override;

private:
    std::vector<KMessage> mMessages;
};

/// Repaints the window and its children at once.
void PaintNow(HWND window);

/// The colour on the screen at that point of the window's client area, after pending painting is done.
COLORREF PixelAt(HWND window, KPoint point);
