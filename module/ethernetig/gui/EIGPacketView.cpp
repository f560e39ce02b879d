#include "ethernetig/gui/EIGPacketView.h"

#include "plugin/host/HostAccess.h"
#include "ui/support/Dpi.h"

namespace NEthernetIG::NGUI {

constexpr KSize kMinimumSize(260, 100);
constexpr int kButtonBarHeight = 40;
constexpr KLayoutEntry kLayout[] = {
    {IDC_EIG_MESSAGES, kAnchorFill},
    {IDC_EIG_NEW, kAnchorBottomLeft},
    {IDC_EIG_DELETE, kAnchorBottomLeft},
    {IDC_EIG_HELP, kAnchorBottomRight},
};

KEIGPacketView::KEIGPacketView(IEthernetIG& owner) : KResizeableDialog(IDD_EIG_MESSAGE_LIST), mOwner(owner)
{
    HideSizeGrip();
    SetMinimumSize(Scale(kMinimumSize));
}

void KEIGPacketView::AddButtonsTo(KTabStopCtrl& group)
{
    group.AddChildCtrl(mNewButton);
    group.AddChildCtrl(mDeleteButton);
    group.AddChildCtrl(mHelpButton);
}

std::span<const KLayoutEntry> KEIGPacketView::GetLayout() const
{
    return kLayout;
}

void KEIGPacketView::OnInitDialog()
{
    mNewButton.Subclass(Item(IDC_EIG_NEW));
    mNewButton.SetMenu(IDR_EIG_NEW_MENU);
    mDeleteButton.Subclass(Item(IDC_EIG_DELETE));
    mHelpButton.Subclass(Item(IDC_EIG_HELP));

    CreateList();
    Reload();
    mList.SelectRow(0, false, false);
}

void KEIGPacketView::CreateList()
{
    KRect rect = ClientRect();
    rect.bottom -= ScaleY(kButtonBarHeight);
    mList.Create({.parent = *this,
                  .rect = rect,
                  .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP,
                  .exStyle = WS_EX_CLIENTEDGE,
                  .id = IDC_EIG_MESSAGES,
                  .text = "PacketCollection"},
                 IDC_EIG_MESSAGES_HEADER);
    mList.RemoveIndent();
    mList.SetDataSource(this);
    mList.SetDelegate(this);
    AllowReordering(mList);
    mList.SetStyle(KOMOutlineView::kColumnNavigation);
    mList.LoadColorExpandGlyphs();
    mList.GetColumnHeader().SetStyle(KOMColumnHeader::kFit | KOMColumnHeader::kReorder);
    mList.Attach(mList);
    AddColumns();
}

LRESULT KEIGPacketView::OnMessage(const KMessage& message)
{
    if (message.id == WM_DESTROY) {
        for (int row = 0; row < mList.GetRowCount(); ++row)
            MessageAt(row)->Unsubscribe(this);
    }
    return KResizeableDialog::OnMessage(message);
}

bool KEIGPacketView::OnCommand(const KCommand& command)
{
    if (command.code != BN_CLICKED)
        return false;
    switch (command.id) {
    case IDC_EIG_NEW: NewMessage(std::nullopt); return true;
    case IDM_EIG_NEW_ETHERNET: NewMessage(MessageType::Ethernet); return true;
    case IDM_EIG_NEW_UDP: NewMessage(MessageType::Udp); return true;
    case IDM_EIG_NEW_TCP: NewMessage(MessageType::Tcp); return true;
    case IDC_EIG_DELETE: DeleteSelectedMessage(); return true;
    case IDC_EIG_HELP: ShowHostHelp(HelpTopic::GeneratorMessages); return true;
    default: return false;
    }
}

void KEIGPacketView::NewMessage(std::optional<MessageType> type)
{
    // First, so that an edit that is under way elsewhere still goes to its own message.
    mList.Focus();
    const IEIGMessage* message = mOwner.NewMessage(type);
    Reload();
    mList.SelectObject(message, true);
    MarkConfigurationModified();
}

void KEIGPacketView::DeleteSelectedMessage()
{
    const int row = mList.FindRow(mList.GetSelectedObject());
    IEIGMessage* const message = MessageAt(row);
    if (!message)
        return;
    message->Unsubscribe(this);
    mOwner.DeleteMessage(message);
    Reload();
    mList.SelectRow(std::min(row, mList.GetRowCount() - 1), false, true);
    MarkConfigurationModified();
}

int KEIGPacketView::GetChildCount(KOMOutlineView&, KOMObject* item)
{
    return item ? 0 : static_cast<int>(mOwner.GetMessageCount());
}

KRef<KOMObject> KEIGPacketView::GetChild(KOMOutlineView&, KOMObject*, int index)
{
    IEIGMessage* const message = mOwner.GetMessageAt(index);
    message->Subscribe(this, Event::Payload);
    return message;
}

void KEIGPacketView::OnSelectionChanged(KOMOutlineView&)
{
    if (KOMObject* selected = mList.GetSelectedObject(); selected || mList.GetRowCount() == 0)
        mOwner.SetCurrentMessage(static_cast<IEIGMessage*>(selected));
    else
        mList.SelectRow(std::max(mList.FindRow(mOwner.GetCurrentMessage()), 0), false, false);
}

bool KEIGPacketView::OnKeyDown(KOMOutlineView&, UINT key)
{
    switch (key) {
    case VK_ESCAPE: mList.DragLeave(nullptr); return true;
    case VK_DELETE: DeleteSelectedMessage(); return false;
    case 'A': return !IsKeyDown(VK_CONTROL);
    default: return true;
    }
}

void KEIGPacketView::MoveRow(int from, int to)
{
    mOwner.MoveMessage(MessageAt(from), to);
    Reload();
    mList.SelectRow(to, false, true);
    MarkConfigurationModified();
}

} // namespace NEthernetIG::NGUI
