#include "ethernetig/gui/EIGHexEditorPage.h"

#include "plugin/host/HostAccess.h"
#include "ui/support/Dpi.h"

namespace NEthernetIG::NGUI {

constexpr KSize kMinimumSize(140, 100);
constexpr KLayoutEntry kLayout[] = {{IDC_EIG_HEX_EDITOR, kAnchorFill}};

KEIGHexEditorPage::KEIGHexEditorPage(const IEthernetIG& owner)
    : KResizeableDialog(IDD_EIG_HEX_PAGE), mOwner(owner), mMessage(*this, Event::Payload)
{
    HideSizeGrip();
    SetMinimumSize(Scale(kMinimumSize));
    mEditor.SetDataSource(this);
    mEditor.SetDelegate(this);
}

void KEIGHexEditorPage::OnInitDialog()
{
    mEditor.Create(*this, ClientRect(), IDC_EIG_HEX_EDITOR);
    Refresh();
}

std::span<const KLayoutEntry> KEIGHexEditorPage::GetLayout() const
{
    return kLayout;
}

void KEIGHexEditorPage::SetMessage(IEIGMessage* message)
{
    mMessage.Set(message);
    Refresh();
}

void KEIGHexEditorPage::Refresh()
{
    if (!mEditor.Exists())
        return;
    mEditor.ReloadData();
    mEditor.SetFocusable(mEditor.GetDataSize() > 0);
}

LRESULT KEIGHexEditorPage::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_ACTIVATE:
    case WM_SHOWWINDOW:
        if (message.wParam)
            Refresh();
        break;
    case WM_HELP: ShowHostHelp(HelpTopic::GeneratorPayload); return TRUE;
    }
    return KResizeableDialog::OnMessage(message);
}

KRef<KOMData> KEIGHexEditorPage::GetData(KHexEditCtrl& control)
{
    const IEIGMessage* message = mMessage.Get();
    if (!message)
        return nullptr;
    control.SetSizeLimit(message->GetMaxPayloadLength());
    return message->GetPayload();
}

void KEIGHexEditorPage::OnDataChanged(KHexEditCtrl&, KOMData& data)
{
    if (IEIGMessage* message = mMessage.Get()) {
        message->SetPayload(&data);
        MarkConfigurationModified();
    }
}

bool KEIGHexEditorPage::OnKeyDown(KHexEditCtrl& control, UINT key)
{
    if (key == 'V' && IsKeyDown(VK_CONTROL))
        control.SetPasteMode(mOwner.IsKind16Setting() ? PasteMode::Hex : PasteMode::Decimal);
    return true;
}

} // namespace NEthernetIG::NGUI
