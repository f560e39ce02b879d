#pragma once

#include "framework/com/DllLoader.h"
#include "framework/window/Window.h"

namespace NHost {

/// Shows a part of the user guide beside the main window. Esc closes it.
class KHelpWindow final : public KWindow {
public:
    ~KHelpWindow() override { Destroy(); }

    /// Opens the window, or brings it to the front.
    void Present(HWND owner, std::string_view markdown);

private:
    class KText final : public KWindow {
        const char* WindowClass() const override { return "RichEdit20W"; }
        LRESULT OnMessage(const KMessage& message) override;
    };

    void Open(KWindowHandle owner);
    LRESULT OnMessage(const KMessage& message) override;

    KDllLoader mRichEditLibrary;
    KText mText;
};

} // namespace NHost
