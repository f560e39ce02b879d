/*
 * Shows the hosted blocks one at a time, each in a page window with a tab of its own. Tab n stands
 * for mPages[n], so Add and Remove change both lists, and the selected index is enough to find the
 * current block. Add, Remove and a click on a tab all end in Select, which calls ArrangePages to
 * size the pages and show the current one. A page only refers to its block, which must therefore
 * live as long as the page is in use.
 */
#include "host/app/gui/BlockTabs.h"

#include "framework/window/Gdi.h"
#include "host/app/session/Console.h"
#include "host/core/config/HostError.h"
#include "host/core/system/Text.h"

#include <commctrl.h>

#include <algorithm>

namespace NHost {
namespace {

constexpr DWORD kNoticeStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX;

std::wstring CaptionOf(const KHostedBlock& block)
{
    std::wstring caption;
    for (const wchar_t character : ToWide(block.Name() + " (" + block.Channel().Name() + ')'))
        caption.append(character == L'&' ? 2 : 1, character); // A single one would mark a mnemonic.
    return caption;
}

} // namespace

/// Holds one block's window, or else says why there is none.
class KBlockTabs::KPage final : public KWindow {
public:
    KPage(KHostedBlock& block, HWND parent, const KRect& bounds) : mBlock(block)
    {
        Create({.parent = parent,
                .rect = bounds,
                .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                .exStyle = WS_EX_CONTROLPARENT});
        try {
            mContent = block.CreateView(mHandle);
        } catch (const KHostError& error) {
            // A block without a window still gets its page: the reason goes to the console and
            // into a label that takes the window's place, so tabs and pages stay in step.
            PrintProblem(error.what());
            mFailure.Create({.parent = mHandle, .style = kNoticeStyle, .text = error.what()});
            mFailure.SetFont(DefaultGuiFont());
            mContent = mFailure;
        }
        mContent.Move(ClientRect());
    }

    KHostedBlock& Block() const { return mBlock; }

private:
    LRESULT OnMessage(const KMessage& message) override
    {
        if (message.id == WM_SIZE)
            mContent.Move(ClientRect());
        return KWindow::OnMessage(message);
    }

    KHostedBlock& mBlock;
    // Either the block's window or mFailure, so that resizing needn't tell them apart.
    KWindowHandle mContent;
    KStaticCtrl mFailure;
};

// Both are defined here because KPage is complete only in this file, and destroying the vector's
// pages needs the full type.
KBlockTabs::KBlockTabs() = default;
KBlockTabs::~KBlockTabs() = default;

void KBlockTabs::Create(HWND parent, UINT id)
{
    KWindow::Create({.parent = parent, .style = WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS, .id = id});
    SetFont(DefaultGuiFont());
    mHint.Create({.parent = parent,
                  .style = kNoticeStyle,
                  .text = "Add a packet builder or a generator from the Insert menu, or open a configuration."});
    mHint.SetFont(DefaultGuiFont());
}

void KBlockTabs::Place(const KRect& bounds)
{
    Move(bounds);
    mHint.Move(bounds);
    mHint.Invalidate();
    ArrangePages();
}

void KBlockTabs::Add(KHostedBlock& block)
{
    const int index = InsertTab(static_cast<int>(mPages.size()), "");
    mPages.push_back(std::make_unique<KPage>(block, Parent(), PageBounds()));
    UpdateCaptions();
    Select(index);
}

void KBlockTabs::Remove(const KHostedBlock& block)
{
    const auto page =
        std::find_if(mPages.begin(), mPages.end(), [&](const auto& each) { return &each->Block() == &block; });
    if (page == mPages.end())
        return;
    const auto index = static_cast<int>(page - mPages.begin());
    mPages.erase(page);
    Send(TCM_DELETEITEM, index);
    // The tab that moves into the gap is selected, or the new last one: of three tabs, removing
    // index 2 gives min(2, 1) = 1. When no page is left the index is -1, and Select only arranges.
    Select(std::min(index, static_cast<int>(mPages.size()) - 1));
}

void KBlockTabs::UpdateCaptions() const
{
    for (size_t index = 0; index < mPages.size(); ++index) {
        std::wstring caption = CaptionOf(mPages[index]->Block());
        const TCITEMW tab{.mask = TCIF_TEXT, .pszText = caption.data()};
        Send(TCM_SETITEMW, index, &tab);
    }
}

KHostedBlock* KBlockTabs::CurrentBlock() const
{
    // A negative index, when nothing is selected, becomes a huge size_t and fails the comparison
    // below.
    const auto index = static_cast<size_t>(SelectedTab());
    return index < mPages.size() ? &mPages[index]->Block() : nullptr;
}

void KBlockTabs::Select(int index)
{
    // Adding the count first keeps the remainder from being negative: with three pages, -1 gives 2
    // and 3 gives 0. An index below -count would still be negative.
    if (const auto count = static_cast<int>(mPages.size()); count > 0)
        SelectTab((index + count) % count);
    ArrangePages();
    // The focus must not stay behind in a page that is hidden or gone.
    if (!IsWindowVisible(GetFocus()) && IsVisible())
        Focus();
}

bool KBlockTabs::OnReflectedNotify(const NMHDR& notice)
{
    // The control has already changed its selection by now, so this mainly brings the pages in
    // line with it.
    if (notice.code == TCN_SELCHANGE)
        Select(SelectedTab());
    return false;
}

void KBlockTabs::ArrangePages() const
{
    Show(!mPages.empty());
    mHint.Show(mPages.empty());
    const KHostedBlock* current = CurrentBlock();
    for (const auto& page : mPages) {
        page->Move(PageBounds());
        page->Show(&page->Block() == current);
        SetWindowPos(*page, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

KRect KBlockTabs::PageBounds() const
{
    // The display area is in the tab control's coordinates, but the pages are children of its
    // parent, so the rectangle goes by way of the screen.
    return Parent().ToClient(ToScreen(DisplayRect()));
}

} // namespace NHost
