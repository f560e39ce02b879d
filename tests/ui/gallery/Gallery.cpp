/*
 * Runs a window with one tab for each registered page of controls. Global KGalleryEntry objects
 * fill the map in PageMakers before main starts, and the window's constructor then calls each
 * maker with the tab control as parent. The message loop lasts until the window is destroyed, and
 * arguments choose the first page or the look without themes.
 */
#include "tests/ui/gallery/Gallery.h"

#include "framework/window/DC.h"
#include "ui/controls/TabControl.h"
#include "ui/support/Dpi.h"

#include <map>
#include <set>

#include <uxtheme.h>

namespace {

// The map is built on the first call, so entries can register from any source file, whatever the
// order in which global objects are constructed.
std::map<std::string, KPageMaker>& PageMakers()
{
    static std::map<std::string, KPageMaker> makers;
    return makers;
}

class KGalleryWindow : public KWindow {
public:
    /// Starts with the page whose title is among the arguments.
    explicit KGalleryWindow(const std::set<std::string>& arguments)
    {
        Create({.rect = {0, 0, ScaleX(800), ScaleY(560)},
                .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                .exStyle = WS_EX_CONTROLPARENT,
                .text = "Lumbra controls"});
        mTabs.Create({.parent = *this, .rect = ClientRect()});
        mTabs.SetFont(DefaultGuiFont());
        // The map is sorted, so tabs come in order of title and the first one is selected unless
        // an argument names another. With "Bytes" and "Outline" both given, Outline wins, as it
        // comes later.
        for (const auto& [title, make] : PageMakers()) {
            const int index = mTabs.AddPage(mPages.emplace_back(make(mTabs)).get(), title);
            if (index == 0 || arguments.contains(title))
                mTabs.SelectPage(index);
        }
        ShowWindow(*this, SW_SHOW);
    }

    // The window goes first, while the pages and the tab control are still alive.
    ~KGalleryWindow() override { Destroy(); }

protected:
    LRESULT OnMessage(const KMessage& message) override
    {
        switch (message.id) {
        case WM_SIZE: mTabs.Move(ClientRect()); return 0;
        case WM_ERASEBKGND: KDC(message.DC()).Fill(ClientRect(), GetSysColor(COLOR_BTNFACE)); return TRUE;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return KWindow::OnMessage(message);
        }
    }

private:
    KTabControl mTabs;
    std::vector<std::unique_ptr<KWindow>> mPages;
};

void RunGallery(const std::set<std::string>& arguments)
{
    const KGalleryWindow window(arguments);
    MSG message{};
    // The comparison ends the loop on WM_QUIT, which gives 0, and also on an error, which gives
    // -1.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and arrow keys. WS_EX_CONTROLPARENT on the window lets this navigation go
        // down into the pages.
        if (!IsDialogMessageA(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

} // namespace

KGalleryEntry::KGalleryEntry(const char* title, KPageMaker make)
{
    // A second entry with the same title replaces the first.
    PageMakers()[title] = std::move(make);
}

int main(int argc, char** argv)
{
    const std::set<std::string> arguments(argv + 1, argv + argc);
    // Themes are switched off before the first window is created, so that all controls start out
    // in the classic look.
    if (arguments.contains("--classic"))
        SetThemeAppProperties(0);
    OleInitialize(nullptr);
    // The window and its pages are gone when this returns, so nothing of theirs still uses OLE
    // when it is shut down.
    RunGallery(arguments);
    OleUninitialize();
    return 0;
}
