// The block's life in the measurement setup, and its frames.

#include "packetbuilder/PacketBuilder.h"

#include "framework/com/Boundary.h"
#include "packetbuilder/templates/FrameTemplate.h"
#include "plugin/host/HostAccess.h"
#include "resources/PacketBuilderIds.h"
#include "resources/PlugInIds.h"

KPacketBuilder::KPacketBuilder()
{
    UpdateConfiguration();
}

void KPacketBuilder::LoadDefaultName()
{
    AssignLabel(LoadResourceString(mBus == BusProtocol::Wlan ? IDS_WLAN_BUILDER : IDS_ETHERNET_BUILDER).GetText());
}

HRESULT KPacketBuilder::Activate()
{
    return Boundary([&] {
        if (!ReadChannelFromSite())
            return E_FAIL;
        if (!HasLabel())
            LoadDefaultName();
        GiveLabelToSite();
        return S_OK;
    });
}

HRESULT KPacketBuilder::GetBlockKind(BlockKind* kind)
{
    if (kind && mBus == BusProtocol::None)
        return E_FAIL;
    return Answer(kind, mBus == BusProtocol::Wlan ? BlockKind::WlanPacketBuilder : BlockKind::EthernetPacketBuilder,
                  E_INVALIDARG);
}

HRESULT KPacketBuilder::GetBusType(BusType* bus)
{
    return Answer(bus, GetHostBus(), E_INVALIDARG);
}

HRESULT KPacketBuilder::OnEthernetPacket(IEthernetPacket*, BOOL* handled)
{
    return Answer(handled, TRUE, E_FAIL);
}

HRESULT KPacketBuilder::OnConfigurationChanged()
{
    return Boundary([&] { UpdateConfiguration(); });
}

HRESULT KPacketBuilder::ShowHelp()
{
    return Boundary([&] { KPacketBuilderView::ShowHelp(mBus); });
}

NIPB::IPacketLibrary* KPacketBuilder::GetPacketLibrary()
{
    return &KHostBinding::GetPacketLibrary();
}

NIPB::IProtocolConstants* KPacketBuilder::GetProtocolConstants()
{
    return &KHostBinding::GetProtocolConstants();
}

bool KPacketBuilder::IsSimulationHost()
{
    return ::IsSimulationHost();
}

KFrameData& KPacketBuilder::CreateFrameFromTemplate(ProtocolId kind)
{
    const auto frame = MakeRef<KFrameData>();
    KFrameTemplate(*this, mBus, *frame).Build(kind);
    frame->SetDescription(LoadResourceString(IDS_NEW_FRAME).AppendInt(mFrames.Count() + 1));
    AppendFrame(frame);
    return *frame;
}

void KPacketBuilder::RemoveFrame(const KFrameData& frame)
{
    mEngine.ForgetFrame(frame);
    mFrames.Remove(&frame);
}

void KPacketBuilder::UpdateConfiguration()
{
    ReadChannelFromSite();
    FillAdapterList();
    ReevaluateFrames();
    mView->Notify(ViewCommand::ConfigurationChanged);
}

void KPacketBuilder::ReevaluateFrames()
{
    KFrameData* current = mEngine.GetFrame();
    for (KFrameData* frame : mFrames) {
        if (frame != current)
            mEngine.Parse(frame);
    }
    mEngine.Parse(current);
}

void KPacketBuilder::OnFrameResized()
{
    MarkConfigurationModified();
}

bool KPacketBuilder::CreateViewWindow(HWND parent)
{
    if (!mView->Create(parent))
        return false;
    FillAdapterList();
    mView->Focus();
    return true;
}
