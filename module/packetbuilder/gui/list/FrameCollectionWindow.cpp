// The window, its selection and keys, and its view state.

#include "packetbuilder/gui/list/FrameCollectionWindow.h"

#include "plugin/host/HostAccess.h"
#include "resources/BuilderViewIds.h"
#include "ui/support/Dpi.h"

namespace {

constexpr uint32_t kKeySelectedRow = FourCC("sel");

constexpr KSize kMinimumSize(120, 120);
constexpr int kListLeft = 110;
constexpr int kListMargin = 10;

constexpr KLayoutEntry kLayout[] = {
    {IDC_ADD_PACKET, kAnchorTopLeft},     {IDC_DELETE_PACKET, kAnchorTopLeft}, {IDC_CONFIGURATION, kAnchorTopLeft},
    {IDC_SEND_PACKET, kAnchorBottomLeft}, {IDC_FRAME_LIST, kAnchorFill},
};

} // namespace

KFrameCollectionWindow::KFrameCollectionWindow(KIBuilderBlock& block, KIBuilderView& view)
    : KResizeableDialog(IDD_FRAME_LIST), mBlock(block), mView(view)
{
    HideSizeGrip();
    SetMinimumSize(Scale(kMinimumSize));
    mTextEditor.SetDelegate(this);
    mChannelEditor.SetDelegate(this);
    mAddButton.SetDelegate(this);
    mList.SetDataSource(this);
    mList.SetDelegate(this);
    AllowReordering(mList);
}

void KFrameCollectionWindow::ReloadList()
{
    mList.ReloadData();
    UpdateSendButton();
}

void KFrameCollectionWindow::SelectFirstFrame()
{
    if (mList.SelectRow(0, false, false))
        FocusList();
}

void KFrameCollectionWindow::SaveSettings(KOMUserSettings& settings)
{
    mList.SaveSettings(settings);
    settings.SetInt(ControlId(), kKeySelectedRow, mList.GetCurrentRow());
}

void KFrameCollectionWindow::LoadSettings(const KOMUserSettings& settings)
{
    if (mBlock.GetSettings().restoresListState || IsSimulationHost())
        mList.LoadSettings(settings);
    else
        mList.LoadSettings(KOMUserSettings());
    mLastSelected = nullptr;
    mList.SelectRow(settings.GetInt(ControlId(), kKeySelectedRow, 0), false, false);
}

std::span<const KLayoutEntry> KFrameCollectionWindow::GetLayout() const
{
    return kLayout;
}

void KFrameCollectionWindow::DoDataExchange(KDataExchange& exchange)
{
    exchange.Control(IDC_ADD_PACKET, mAddButton);
    exchange.Control(IDC_SEND_PACKET, mSendButton);
}

void KFrameCollectionWindow::OnInitDialog()
{
    KResizeableDialog::OnInitDialog();
    mAddButton.SetMenu(IDM_ALL_PACKETS);
    CreateList();
    mDropTarget.Register(mList, IsWlan() ? DELibrary::TraceBusCode::Wlan : DELibrary::TraceBusCode::Ethernet);
}

LRESULT KFrameCollectionWindow::OnMessage(const KMessage& message)
{
    if (message.id == WM_DESTROY)
        mCopiedFrame.Reset();
    return KResizeableDialog::OnMessage(message);
}

void KFrameCollectionWindow::CreateList()
{
    KRect bounds = ClientRect().Deflated(ScaleX(kListMargin), ScaleY(kListMargin));
    bounds.left = ScaleX(kListLeft);
    mList.Create({.parent = *this,
                  .rect = bounds,
                  .exStyle = WS_EX_CLIENTEDGE,
                  .id = IDC_FRAME_LIST,
                  .text = "PacketCollection"});
    mList.RemoveIndent();
    mList.LoadColorExpandGlyphs();
    mList.SetStyle(KOMOutlineView::kNoFocusRect);
    mList.GetColumnHeader().SetStyle(KOMColumnHeader::kReorder);
    mList.Attach(mList);
    AddColumns();

    mLastSelected = nullptr;
    ReloadList();
}

void KFrameCollectionWindow::OnSelectionChanged(KOMOutlineView&)
{
    KOMObject* selected = mList.GetSelectedObject();
    if (std::exchange(mLastSelected, selected) != selected && selected) {
        // A length goes to the engine's frame, which is about to be another one.
        mList.EndEdit(true);
        mView.SetCurrentFrame(selected);
    }
    UpdateSendButton();
}

bool KFrameCollectionWindow::OnKeyDown(KOMOutlineView&, UINT key)
{
    return !HandleKey(key) && !(IsKeyDown(VK_CONTROL) && HandleShortcut(key));
}

bool KFrameCollectionWindow::HandleKey(UINT key)
{
    switch (key) {
    case VK_ESCAPE: mList.DragLeave(nullptr); return true;
    case VK_LEFT:
    case VK_RIGHT: return true;
    case VK_DELETE: OnDelete(); return true;
    case VK_F2: return EditCell(kDescription);
    case 'S': OnSend(); return true;
    default: return false;
    }
}

bool KFrameCollectionWindow::HandleShortcut(UINT key)
{
    switch (key) {
    case 'A': return true;
    case 'C': CopyFrame(); return true;
    case 'V': PasteFrame(); return true;
    case 'D': return EditCell(kDescription);
    case 'K': return EditCell(kChannel);
    case 'L': return EditCell(kLength);
    default: return false;
    }
}

void KFrameCollectionWindow::UpdateSendButton() const
{
    mSendButton.Enable(mList.GetSelectedObject() && mBlock.HasSenders());
}
