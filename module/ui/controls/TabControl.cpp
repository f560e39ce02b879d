#include "ui/controls/TabControl.h"

#include "framework/window/Dialog.h"

#include <commctrl.h>

int KTabControl::AddPage(KWindow* page, const std::string& caption)
{
    if (!page)
        return -1;
    const int index = static_cast<int>(mPages.size());
    mPages.push_back(page);
    InsertTab(index, caption);
    page->Move(DisplayRect());
    page->Show(index == 0);
    LayOutPage();
    return index;
}

void KTabControl::SelectPage(int index)
{
    KWindow* const page = PageAt(index);
    if (!page)
        return;
    if (auto* dialog = dynamic_cast<KDialog*>(PageAt(mCurrentPage)); dialog && !dialog->UpdateData(true)) {
        SelectTab(mCurrentPage);
        return;
    }

    mCurrentPage = index;
    SelectTab(index);
    LayOutPage();
    for (const KWindow* each : mPages)
        each->Show(each == page);
    if (!HasFocus())
        page->Focus();
}

LRESULT KTabControl::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_LBUTTONDOWN:
        DefaultProc(message);
        SelectPage(SelectedTab());
        return 0;
    case WM_SIZE:
        DefaultProc(message);
        LayOutPage();
        return 0;
    case WM_MOUSEWHEEL:
        if (DisplayRect().Contains(ToClient(message.Point())))
            FocusPage();
        break;
    case WM_SETFOCUS: FocusPage(); return 0;
    // A new window starts without tabs.
    case WM_NCDESTROY:
        mPages.clear();
        mCurrentPage = 0;
        break;
    }
    return KTabCtrl::OnMessage(message);
}

void KTabControl::OnAttached()
{
    AddStyle(WS_CLIPCHILDREN);
    AddExStyle(WS_EX_CONTROLPARENT);
}

KWindow* KTabControl::PageAt(int index) const
{
    return index >= 0 && index < std::ssize(mPages) ? mPages[index] : nullptr;
}

void KTabControl::FocusPage() const
{
    // A wheel message may have come up from the very control that has the focus.
    if (const KWindow* page = PageAt(mCurrentPage); page && !IsChild(*page, GetFocus()))
        page->Focus();
}

void KTabControl::LayOutPage() const
{
    constexpr int kOverlap = 2;
    if (const KWindow* page = PageAt(mCurrentPage)) {
        KRect rect = DisplayRect().Moved(0, Style() & TCS_BOTTOM ? -kOverlap : 0);
        rect.left -= kOverlap;
        page->Move(rect);
    }
}
