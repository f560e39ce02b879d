#include "framework/window/Controls.h"

#include <commctrl.h>

void LoadCommonControls()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&classes);
}

KEditCtrl::KSelection KEditCtrl::Selection() const
{
    DWORD start = 0;
    DWORD end = 0;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end);
    return {static_cast<int>(start), static_cast<int>(end)};
}

void KEditCtrl::Select(int start, int end) const
{
    Send(EM_SETSEL, start, end);
    Send(EM_SCROLLCARET);
}

int KComboBoxCtrl::Insert(int index, const std::string& text) const
{
    return static_cast<int>(Send(CB_INSERTSTRING, index, text.c_str()));
}

int KComboBoxCtrl::Find(const std::string& text) const
{
    constexpr int kWholeList = -1;
    return static_cast<int>(Send(CB_FINDSTRINGEXACT, kWholeList, text.c_str()));
}

std::string KComboBoxCtrl::ItemText(int index) const
{
    const LRESULT length = Send(CB_GETLBTEXTLEN, index);
    if (length <= 0)
        return {};
    std::string text(length + 1, '\0');
    Send(CB_GETLBTEXT, index, text.data());
    text.resize(text.find('\0'));
    return text;
}

int KTabCtrl::InsertTab(int index, std::string caption) const
{
    const TCITEMA tab{.mask = TCIF_TEXT, .pszText = caption.data()};
    return static_cast<int>(Send(TCM_INSERTITEMA, index, &tab));
}

int KTabCtrl::SelectedTab() const
{
    return mHandle ? static_cast<int>(Send(TCM_GETCURSEL)) : -1;
}

void KTabCtrl::SelectTab(int index) const
{
    Send(TCM_SETCURSEL, index);
}

KRect KTabCtrl::DisplayRect() const
{
    KRect rect = ClientRect();
    Send(TCM_ADJUSTRECT, FALSE, &rect);
    return rect;
}

const char* KTabCtrl::WindowClass() const
{
    LoadCommonControls();
    return WC_TABCONTROLA;
}

uint32_t KIPAddressCtrl::Address() const
{
    DWORD address = 0;
    Send(IPM_GETADDRESS, 0, &address);
    return address;
}

void KIPAddressCtrl::SetAddress(uint32_t address) const
{
    Send(IPM_SETADDRESS, 0, static_cast<LPARAM>(address));
}

LRESULT KIPAddressCtrl::OnMessage(const KMessage& message)
{
    // Wine moves on after a field's third digit without selecting the next field, whose old digits would then stay.
    if (message.id == WM_COMMAND && message.Command().code == EN_SETFOCUS)
        KWindowHandle(message.Command().control).Send(EM_SETSEL, 0, -1);
    return KWindow::OnMessage(message);
}

const char* KIPAddressCtrl::WindowClass() const
{
    LoadCommonControls();
    return WC_IPADDRESSA;
}
