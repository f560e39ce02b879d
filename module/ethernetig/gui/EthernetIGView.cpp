#include "ethernetig/gui/EthernetIGView.h"

#include "plugin/host/HostAccess.h"
#include "ui/support/Dpi.h"

namespace NEthernetIG::NGUI {

constexpr KSize kMinimumSize(140, 100);
constexpr KLayoutEntry kLayout[] = {{IDC_EIG_TABS, kAnchorFill}};

KEthernetIGView::KEthernetIGView(IEthernetIG& owner)
    : KResizeableDialog(IDD_EIG_VIEW), mMessagePage(owner), mSettingsPage(owner.GetSettings())
{
    HideSizeGrip();
    SetMinimumSize(Scale(kMinimumSize));
    mTabs.AddChildCtrl(mMessagePage);
    mTabs.AddChildCtrl(mSettingsPage);
}

bool KEthernetIGView::Create(KWindowHandle parent)
{
    if (!KResizeableDialog::Create(parent))
        return false;
    if (!mTabs.Create(*this, IDC_EIG_TABS) || !mMessagePage.Create(mTabs) || !mSettingsPage.Create(mTabs)) {
        Destroy();
        return false;
    }
    mTabs.AddPage(&mMessagePage, LoadResourceString(IDS_EIG_TAB_MESSAGES).c_str());
    mTabs.AddPage(&mSettingsPage, LoadResourceString(IDS_EIG_TAB_CONFIGURATION).c_str());

    // The size limits the scroll positions that are loaded, so the window takes the one that it is likely to get.
    if (!parent.ClientRect().IsEmpty())
        Move(parent.ClientRect());
    LoadViewState();
    return true;
}

std::span<const KLayoutEntry> KEthernetIGView::GetLayout() const
{
    return kLayout;
}

void KEthernetIGView::SetCurrentMessage(IEIGMessage* message)
{
    if (Exists())
        mMessagePage.SetCurrentMessage(message);
}

void KEthernetIGView::UpdateMeasurementState()
{
    if (!Exists())
        return;
    mMessagePage.UpdateMeasurementState();
    mSettingsPage.UpdateMeasurementState();
}

void KEthernetIGView::SaveViewState()
{
    // The page that is made last: a window that failed before has no state worth keeping.
    if (!mSettingsPage.Exists())
        return;
    mTabs.SaveSelectedTab(mUserSettings);
    mMessagePage.SaveSettings(mUserSettings);
    mSettingsPage.SaveSettings(mUserSettings);
}

void KEthernetIGView::LoadViewState()
{
    if (!Exists())
        return;
    UpdateMeasurementState();
    mTabs.LoadSelectedTab(mUserSettings);
    mMessagePage.LoadSettings(mUserSettings);
    mSettingsPage.LoadSettings(mUserSettings);
}

void KEthernetIGView::ShowHelp() const
{
    const KWindow* const page = mTabs.GetCurrentPage();
    if (page == &mMessagePage)
        ShowHostHelp(mMessagePage.IsFocusOnPayload() ? HelpTopic::GeneratorPayload : HelpTopic::GeneratorMessages);
    else
        ShowHostHelp(page == &mSettingsPage ? HelpTopic::GeneratorConfiguration : HelpTopic::Generator);
}

LRESULT KEthernetIGView::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_HELP: ShowHelp(); return TRUE;
    case WM_DESTROY: SaveViewState(); break;
    }
    return KResizeableDialog::OnMessage(message);
}

} // namespace NEthernetIG::NGUI
