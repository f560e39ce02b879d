// The block during a measurement.

#include "packetbuilder/PacketBuilder.h"

#include "framework/com/Boundary.h"

namespace {

template <class Sender>
bool Send(const KComPtr<Sender>& sender, uint32_t channel, std::span<const uint8_t> bytes)
{
    return sender && SUCCEEDED(sender->Send(channel, static_cast<uint32_t>(bytes.size()), bytes.data()));
}

} // namespace

void KPacketBuilder::TakeSenders(IUnknown* hostObject)
{
    mEthernetSender = Query<IEthernetFrameSender>(hostObject);
    mWlanSender = Query<IWlanFrameSender>(hostObject);
}

HRESULT KPacketBuilder::Connect(IUnknown* hostObject)
{
    TakeSenders(hostObject);
    return OnMeasurementStart();
}

HRESULT KPacketBuilder::Disconnect()
{
    ReleaseRTObject();
    return OnMeasurementStop();
}

HRESULT KPacketBuilder::SetRTObject(IUnknown* hostObject)
{
    TakeSenders(hostObject);
    return OnConfigurationChanged();
}

HRESULT KPacketBuilder::ReleaseRTObject()
{
    TakeSenders(nullptr);
    return S_OK;
}

HRESULT KPacketBuilder::OnMeasurementStart()
{
    mView->Notify(ViewCommand::MeasurementStarted);
    return S_OK;
}

HRESULT KPacketBuilder::OnMeasurementStop()
{
    mView->Notify(ViewCommand::MeasurementStopped);
    return S_OK;
}

bool KPacketBuilder::SendFrame(const KFrameData& frame)
{
    if (IsSimulationHost())
        return TransmitRaw(mChannel, frame.GetRawBytes());
    const uint32_t channel = frame.GetChannelNumber();
    return channel != 0 && IsChannelValid(frame.GetChannelText()) && TransmitRaw(channel, frame.GetRawBytes());
}

bool KPacketBuilder::TransmitRaw(uint32_t channel, std::span<const uint8_t> bytes)
{
    switch (mSettings.busProtocol) {
    case BusProtocol::Ethernet: return Send(mEthernetSender, channel, bytes);
    case BusProtocol::Wlan: return Send(mWlanSender, channel, bytes);
    default: return false;
    }
}
