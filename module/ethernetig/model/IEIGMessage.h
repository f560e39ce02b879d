#pragma once

#include "ethernetig/model/EIGProperty.h"
#include "ethernetig/net/Socket.h"

namespace NEthernetIG {

/// The numbers are saved. Now is an order rather than a state, so no message ever has it.
enum class SendType : uint32_t { Now = 1, Cyclic = 2, Stopped = 3 };

/// An entry of the generator's list, as the windows see it. Each setter but SetSendType notifies the observers.
class IEIGMessage : public KOMObject, public KEIGPublisher {
public:
    /// While a measurement runs, Now and Cyclic both send at once.
    virtual void SetSendType(SendType type) = 0;
    virtual SendType GetSendType() const = 0;
    virtual const char* GetProtocolName() const = 0;
    virtual uint32_t GetMaxPayloadLength() const = 0;
    /// Always SocketState::MeasurementStopped: a socket keeps its state to itself.
    virtual SocketState GetState() const = 0;

    virtual size_t GetPropertyCount() const = 0;
    /// Null past the end.
    virtual KEIGProperty* GetPropertyAt(size_t index) const = 0;

    virtual MessageType GetMessageType() const = 0;
    virtual const KStringBuffer& GetName() const = 0;
    virtual void SetName(const char* name) = 0;

    /// In milliseconds; 0 runs as 1. Setting it starts a running cycle anew.
    virtual uint32_t GetCycleTime() const = 0;
    virtual void SetCycleTime(uint32_t milliseconds) = 0;

    virtual uint32_t GetPayloadLength() const = 0;
    /// Cut to the maximum.
    virtual void SetPayloadLength(uint32_t length) = 0;
    /// The message's own object, not a copy. Change it only through the message.
    virtual KRef<KOMData> GetPayload() const = 0;
    /// Copies the bytes. A source that is too long is itself cut to the maximum; null changes nothing.
    virtual void SetPayload(KOMData* source) = 0;
};

} // namespace NEthernetIG
