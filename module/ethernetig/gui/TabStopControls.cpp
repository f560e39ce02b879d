#include "ethernetig/gui/TabStopControls.h"

#include "framework/window/Gdi.h"

#include <commctrl.h>

constexpr uint32_t kSelectedTabKey = FourCC("indx");

LRESULT KTabStopHexView::OnMessage(const KMessage& message)
{
    if (message.id == WM_KEYDOWN && message.Key() == VK_TAB) {
        const bool leaves = GetActiveColumn() == HexColumn::Text;
        SetActiveColumn(leaves ? HexColumn::Hex : HexColumn::Text);
        if (!leaves)
            return 0;
    }
    return KGenericTabStopCtrl::OnMessage(message);
}

bool KTabStopTabControl::Create(KWindowHandle parent, UINT id)
{
    if (!KWindow::Create({.parent = parent,
                          .rect = parent.ClientRect(),
                          .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                          .id = id}))
        return false;
    SetFont(DefaultGuiFont());
    return true;
}

void KTabStopTabControl::SaveSelectedTab(KOMUserSettings& settings) const
{
    settings.SetInt(ControlId(), kSelectedTabKey, SelectedTab());
}

void KTabStopTabControl::LoadSelectedTab(const KOMUserSettings& settings)
{
    // Selecting a page also gives it the focus.
    if (const int index = settings.GetInt(ControlId(), kSelectedTabKey, 0); index != SelectedTab())
        SelectPage(index);
}

LRESULT KTabStopTabControl::OnMessage(const KMessage& message)
{
    return message.id == WM_SETFOCUS ? DefaultProc(message) : KGenericTabStopCtrl::OnMessage(message);
}

bool KTabStopTabControl::OnReflectedNotify(const NMHDR& notice)
{
    if (notice.code == TCN_SELCHANGE)
        SelectPage(SelectedTab());
    return false;
}
