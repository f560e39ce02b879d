#pragma once

// What a block uses while a measurement runs. The host's real-time object answers for IRTObject and for both frame
// senders. Every call is made on the host's window thread.

#include "sdk/InterfaceId.h"

namespace NINET {
struct IAdapterContext;
} // namespace NINET

inline constexpr GUID kRTClientServiceId = MakeGuid("A7BF8627-0FFD-11D6-9AED-0001021C297D");

struct IRTClient : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D350");

    virtual HRESULT SetRTObject(IUnknown* hostObject) = 0;
    virtual HRESULT OnMeasurementStart() = 0;
    virtual HRESULT OnMeasurementStop() = 0;
    virtual HRESULT ReleaseRTObject() = 0;
};

struct IRTClientService : IUnknown {
    static constexpr GUID kId = MakeGuid("CE78B9A6-D748-11D5-9AC6-0001021C297D");

    virtual HRESULT AddClient(IRTClient* client) = 0;
    virtual HRESULT RemoveClient(IRTClient* client) = 0;
};

struct IEthernetFrameSender : IUnknown {
    static constexpr GUID kId = MakeGuid("FDE9F369-1657-42ED-9BBD-BD9706B84578");

    virtual HRESULT Send(uint32_t channel, uint32_t length, const uint8_t* bytes) = 0;
};

struct IWlanFrameSender : IUnknown {
    static constexpr GUID kId = MakeGuid("7F4B132C-B8D8-4E4D-BA8A-F31CBB68046D");

    virtual HRESULT Send(uint32_t channel, uint32_t length, const uint8_t* bytes) = 0;
};

struct ITimerSink : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D351");

    /// May stop, re-arm or release any timer, its own included.
    virtual HRESULT OnTimer() = 0;
};

struct IHostTimer : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D352");

    /// Arms the timer, counting from now.
    virtual HRESULT SetPeriod(uint32_t milliseconds, BOOL periodic) = 0;
    virtual HRESULT Stop() = 0;
};

/// For IRTObject::AttachAdapter: frames of every kind.
constexpr uint32_t kAllFrames = 0xFFFFFFFF;

struct IRTObject : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D353");

    /// The timer holds no reference to its sink, and never calls it after its own last release.
    virtual HRESULT CreateTimer(IHostTimer** timer, ITimerSink* sink) = 0;
    /// Announces that a network stack sends on the channel through this adapter.
    virtual HRESULT AttachAdapter(NINET::IAdapterContext* adapter, uint32_t channel, uint32_t frameMask) = 0;
};

/// A received frame, valid for the length of the call that hands it over.
struct IEthernetPacket : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D354");

    virtual HRESULT GetChannel(uint32_t* channel) = 0;
    virtual HRESULT GetLength(uint32_t* length) = 0;
    virtual HRESULT CopyBytes(uint32_t offset, uint32_t count, uint8_t* bytes) = 0;
};

struct IEthernetPacketEvents : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D355");

    virtual HRESULT OnEthernetPacket(IEthernetPacket* packet, BOOL* handled) = 0;
};
