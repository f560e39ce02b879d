#include "ethernetig/model/EIGMessage.h"

#include "ethernetig/model/EIGEthMessage.h"
#include "ethernetig/model/EIGPersistentMessage.h"
#include "ethernetig/model/EIGSettings.h"
#include "ethernetig/model/EIGSocketBasedMessage.h"
#include "objectmodel/Configuration.h"

#include <algorithm>

namespace NEthernetIG {

KRef<KEIGMessage> CreateEIGMessage(MessageType type)
{
    switch (type) {
    case MessageType::Ethernet: return MakeRef<KEIGEthMessage>();
    case MessageType::Udp: return MakeRef<KEIGUdpMessage>();
    case MessageType::Tcp: return MakeRef<KEIGTcpMessage>();
    }
    return nullptr;
}

KEIGMessage::~KEIGMessage()
{
    // An editor that is still open may hold on to a property.
    for (const auto& property : mProperties)
        property->Unsubscribe(this);
}

void KEIGMessage::InitFromSettings(const KEIGSettings& settings)
{
    const KEIGPropertyCollection& defaults = settings.GetProperties();
    SetPayloadLength(defaults.GetInt(PropertyId::PayloadLength));
    mCycleTime = defaults.GetInt(PropertyId::CycleTime);
    mProperties.CopyValuesFrom(defaults);
}

void KEIGMessage::SetName(const char* name)
{
    mName = name;
    Notify(Event::NameOrCycleTime);
}

void KEIGMessage::SetCycleTime(uint32_t milliseconds)
{
    mCycleTime = milliseconds;
    ArmTimer();
    Notify(Event::NameOrCycleTime);
}

void KEIGMessage::SetPayloadLength(uint32_t length)
{
    mPayload->SetLength(std::min(length, GetMaxPayloadLength()));
    Notify(Event::PayloadLength);
}

void KEIGMessage::SetPayload(KOMData* source)
{
    if (!source)
        return;
    if (source->GetLength() > GetMaxPayloadLength())
        source->SetLength(GetMaxPayloadLength());
    mPayload->SetBytes(source->GetBytes());
    Notify(Event::Payload);
}

void KEIGMessage::SetSendType(SendType type)
{
    switch (type) {
    case SendType::Now: Send(); break;
    case SendType::Cyclic:
        mSendType = type;
        StartCyclic();
        Send();
        break;
    case SendType::Stopped:
        mSendType = type;
        StopCyclic();
        break;
    }
}

void KEIGMessage::StartCyclic()
{
    if (mSendType != SendType::Cyclic || !IsStackRunning())
        return;
    mTimer->Start(mIpStack->GetHostObject(), *this);
    ArmTimer();
}

void KEIGMessage::ArmTimer()
{
    mTimer->SetPeriod(std::max(mCycleTime, 1u), KTimer::Mode::Periodic);
}

void KEIGMessage::Send()
{
    if (IsStackRunning())
        Transmit(*mIpStack);
}

bool KEIGMessage::IsStackRunning() const
{
    return mIpStack && mIpStack->IsRunning();
}

void KEIGMessage::SaveMessage(IConfigurationWriter* writer)
{
    const auto record = MakeCom<KEIGPersistentMessage>();
    record->SetMessage(this);
    WriteChild(writer, record.Get());
}

} // namespace NEthernetIG
