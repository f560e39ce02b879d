// Adding, deleting, moving and sending frames.

#include "packetbuilder/gui/list/FrameCollectionWindow.h"

#include "packetbuilder/gui/settings/SettingsDialog.h"
#include "plugin/host/HostAccess.h"
#include "resources/BuilderViewIds.h"

#include <algorithm>

namespace {

struct KTemplateCommand {
    UINT id;
    ProtocolId kind;
};

constexpr KTemplateCommand kTemplateCommands[] = {
    {IDM_ADD_ETHERNET, ProtocolId::Ethernet}, {IDM_ADD_IPV4, ProtocolId::IPv4},
    {IDM_ADD_TCP, ProtocolId::Tcp},           {IDM_ADD_UDP, ProtocolId::Udp},
    {IDM_ADD_ARP, ProtocolId::Arp},           {IDM_ADD_RARP, ProtocolId::Rarp},
    {IDM_ADD_ICMPV4, ProtocolId::IcmpV4},     {IDM_ADD_DOIP, ProtocolId::DoIp},
    {IDM_ADD_DHCP, ProtocolId::Dhcp},         {IDM_ADD_IPV6, ProtocolId::IPv6},
    {IDM_ADD_ICMPV6, ProtocolId::IcmpV6},     {IDM_ADD_WLAN, ProtocolId::Wlan},
    {IDM_ADD_GEO_CNH, ProtocolId::GeoCnh},    {IDM_ADD_GEO_TS, ProtocolId::GeoExt},
    {IDM_ADD_GEO_EN, ProtocolId::GeoEh},      {IDM_ADD_BTP, ProtocolId::Btp},
    {IDM_ADD_WSMP, ProtocolId::Wsmp},         {IDM_ADD_WSMP_V3, ProtocolId::WsmpT},
};

} // namespace

bool KFrameCollectionWindow::OnCommand(const KCommand& command)
{
    if (command.code != BN_CLICKED)
        return false;
    switch (command.id) {
    case IDC_ADD_PACKET: OnAddPacket(); return true;
    case IDC_DELETE_PACKET: OnDelete(); return true;
    case IDC_CONFIGURATION: OnConfiguration(); return true;
    case IDC_SEND_PACKET: OnSend(); return true;
    case static_cast<UINT>(ViewCommand::MeasurementStarted):
    case static_cast<UINT>(ViewCommand::MeasurementStopped): UpdateSendButton(); return true;
    }

    const auto* found = std::ranges::find(kTemplateCommands, command.id, &KTemplateCommand::id);
    if (found == std::end(kTemplateCommands))
        return false;
    AddFrameFromTemplate(found->kind);
    return true;
}

void KFrameCollectionWindow::PrepareMenu(KMenu& menu)
{
    if (mBlock.GetBusProtocol() == BusProtocol::None)
        menu.Reset();
    else
        menu.Load(IsWlan() ? IDM_WLAN_PACKETS : IDM_ETHERNET_PACKETS);
}

void KFrameCollectionWindow::OnAddPacket()
{
    if (mBlock.GetBusProtocol() != BusProtocol::None)
        AddFrameFromTemplate(IsWlan() ? ProtocolId::Wlan : ProtocolId::Ethernet);
}

void KFrameCollectionWindow::AddFrameFromTemplate(ProtocolId kind)
{
    mBlock.CreateFrameFromTemplate(kind);
    ShowAppendedFrames(1);
}

void KFrameCollectionWindow::OnFramesDropped(const KOMMutableArray<KFrameData>& frames)
{
    for (KFrameData* frame : frames)
        mBlock.AppendFrame(frame);
    // Only one of them becomes the current frame, but each row is to tell its frame's protocol and validity.
    mView.FinishEdits();
    mBlock.ReevaluateFrames();
    ShowAppendedFrames(static_cast<int>(frames.Count()));
}

void KFrameCollectionWindow::ShowAppendedFrames(int count)
{
    ReloadList();
    mList.SelectRange(mList.GetRowCount() - count, mList.GetRowCount() - 1, false, true);
    FocusList();
    MarkConfigurationModified();
}

void KFrameCollectionWindow::OnDelete()
{
    if (const KRef<KFrameData> frame = GetSelectedFrame()) {
        const int row = mList.FindRow(frame.Get());
        mList.EndEdit(false);
        mView.ForgetFrame(*frame);
        mBlock.RemoveFrame(*frame);
        mLastSelected = nullptr;
        ReloadList();
        if (!mList.SelectRow(std::min(row, mList.GetRowCount() - 1), false, true))
            mView.SetCurrentFrame(nullptr);
    }
    MarkConfigurationModified();
}

void KFrameCollectionWindow::OnConfiguration()
{
    KSettingsDialog(mBlock.GetSettings()).DoModal(*this);
}

void KFrameCollectionWindow::OnSend()
{
    mView.FinishEdits();
    if (const KFrameData* frame = GetSelectedFrame())
        mBlock.SendFrame(*frame);
}

void KFrameCollectionWindow::PasteFrame()
{
    if (!mCopiedFrame)
        return;
    const int row = mList.GetCurrentRow() + 1;
    mBlock.GetFrames().InsertAt(row, MakeRef<KFrameData>(*mCopiedFrame));
    mView.Refresh(true);
    MarkConfigurationModified();
    mList.SelectRow(row, false, true);
}

void KFrameCollectionWindow::MoveRow(int from, int to)
{
    mBlock.GetFrames().Move(mList.GetRowObject(from), to);
    mView.Refresh(true);
    mList.SelectRow(to, false, false);
    MarkConfigurationModified();
}
