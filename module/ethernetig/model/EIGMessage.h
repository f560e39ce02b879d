#pragma once

#include "ethernetig/model/EIGPropertyCollection.h"
#include "ethernetig/model/IEIGMessage.h"
#include "ethernetig/net/Timer.h"

namespace NEthernetIG {

class KEIGSettings;

/// What all types of message share: the name, the payload, the properties and the cycle.
class KEIGMessage : public IEIGMessage, private ISocketTimerSink, private IObserver {
public:
    ~KEIGMessage() override;

    void SetSendType(SendType type) override;
    SendType GetSendType() const override { return mSendType; }
    const char* GetProtocolName() const override { return mKind.protocolName; }
    uint32_t GetMaxPayloadLength() const override { return mKind.maxPayloadLength; }
    SocketState GetState() const override { return SocketState::MeasurementStopped; }
    size_t GetPropertyCount() const override { return mProperties.GetCount(); }
    KEIGProperty* GetPropertyAt(size_t index) const override { return mProperties.GetAt(index); }
    MessageType GetMessageType() const override { return mKind.type; }
    const KStringBuffer& GetName() const override { return mName; }
    void SetName(const char* name) override;
    uint32_t GetCycleTime() const override { return mCycleTime; }
    void SetCycleTime(uint32_t milliseconds) override;
    uint32_t GetPayloadLength() const override { return static_cast<uint32_t>(mPayload->GetLength()); }
    void SetPayloadLength(uint32_t length) override;
    KRef<KOMData> GetPayload() const override { return mPayload; }
    void SetPayload(KOMData* source) override;

    KEIGPropertyCollection& GetProperties() { return mProperties; }

    /// Takes the defaults of a new message.
    void InitFromSettings(const KEIGSettings& settings);
    /// The stack to send through, which must be taken away again before it goes.
    virtual void SetIpStack(KIpStack* ipStack) { mIpStack = ipStack; }

    /// At the start of a measurement; the first send comes one cycle later.
    void StartCyclic();
    void StopCyclic() { mTimer->Stop(); }
    /// Does nothing unless the stack runs.
    void Send();

    /// Adds a message record to the writer.
    void SaveMessage(IConfigurationWriter* writer);

protected:
    struct Kind {
        MessageType type;
        const char* protocolName;
        uint32_t maxPayloadLength;
        unsigned nameId;
    };

    explicit KEIGMessage(const Kind& kind) : mKind(kind), mName(LoadResourceString(kind.nameId)) {}

    KIpStack* GetIpStack() const { return mIpStack; }
    void ObserveProperty(KEIGProperty& property) { property.Subscribe(this, Event::Property); }
    /// One of the properties has changed.
    void OnNotify(IPublisher&) override { Notify(Event::Property); }

    /// Sends once, through a stack that runs.
    virtual void Transmit(KIpStack& ipStack) = 0;

private:
    /// For a message whose record names none.
    static constexpr uint32_t kDefaultCycleTime = 1000;

    void OnTimer(uint64_t) override { Send(); }
    bool IsStackRunning() const;
    void ArmTimer();

    const Kind mKind;
    KStringBuffer mName;
    uint32_t mCycleTime = kDefaultCycleTime;
    const KRef<KOMData> mPayload = MakeRef<KOMData>();
    KEIGPropertyCollection mProperties;
    SendType mSendType = SendType::Stopped;
    KIpStack* mIpStack = nullptr;
    const KComPtr<KTimer> mTimer = MakeCom<KTimer>();
};

/// Empty for an unknown type.
KRef<KEIGMessage> CreateEIGMessage(MessageType type);

} // namespace NEthernetIG
