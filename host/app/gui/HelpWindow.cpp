/*
 * Shows Markdown in a rich edit control that fills a popup window. Present creates the window if
 * there is none, then replaces the whole text, so one window serves every topic. The outer window
 * handles sizing and passes the focus to the text, which in turn asks it to close on Esc.
 */
#include "host/app/gui/HelpWindow.h"

#include "host/app/gui/Screen.h"
#include "host/app/gui/UserGuide.h"

#include <richedit.h>

namespace NHost {
namespace {

constexpr KSize kSize(640, 560);
constexpr int kMargin = 16;

} // namespace

void KHelpWindow::Present(HWND owner, std::string_view markdown)
{
    if (!Exists())
        Open(owner);
    // EM_SETTEXTEX recognises RTF by its opening characters, and ST_DEFAULT makes it replace all
    // of the old text.
    SETTEXTEX format{.flags = ST_DEFAULT, .codepage = CP_ACP};
    mText.Send(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&format), MarkdownToRtf(markdown).c_str());
    mText.Send(WM_VSCROLL, SB_TOP);
    ShowWindow(mHandle, SW_SHOWNORMAL);
    SetActiveWindow(mHandle);
}

void KHelpWindow::Open(KWindowHandle owner)
{
    // Loading the library registers the RichEdit20W class, so this has to come before mText is
    // created.
    if (!mRichEditLibrary.GetModule())
        mRichEditLibrary.Load("riched20.dll");
    const KSize size(Scaled(kSize.cx), Scaled(kSize.cy));
    Create({.parent = owner,
            .rect = {owner.WindowRect().Center().Moved(-size.cx / 2, -size.cy / 2), size},
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN,
            .text = "Help"});
    mText.Create({.parent = mHandle,
                  .rect = ClientRect(),
                  .style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY});
    Send(WM_SETICON, ICON_BIG, owner.Send(WM_GETICON, ICON_BIG));
    Send(WM_SIZE);
}

LRESULT KHelpWindow::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_SIZE: {
        mText.Move(ClientRect());
        const KRect textArea = mText.ClientRect().Deflated(Scaled(kMargin), 0);
        return mText.Send(EM_SETRECT, 0, &textArea);
    }
    case WM_SETFOCUS: mText.Focus(); return 0;
    case WM_HELP: return TRUE;
    default: return KWindow::OnMessage(message);
    }
}

LRESULT KHelpWindow::KText::OnMessage(const KMessage& message)
{
    // Posted rather than sent, so that the key is dealt with before its window closes.
    if (message.id == WM_KEYDOWN && message.Key() == VK_ESCAPE)
        Parent().Post(WM_CLOSE);
    return KWindow::OnMessage(message);
}

} // namespace NHost
