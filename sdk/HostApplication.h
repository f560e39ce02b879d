#pragma once

// The host application, and the objects that are reached from it.

#include "sdk/BusType.h"
#include "sdk/InterfaceId.h"

namespace NIPB {
struct IPacketLibrary;
struct IProtocolConstants;
} // namespace NIPB

/// The only version of the packet library, and the only kind of component, that the host knows.
constexpr uint32_t kPacketLibraryVersion = 1;
constexpr uint32_t kBlockComponent = 1;

enum class HelpTopic : uint32_t {
    Generator = 600,
    GeneratorMessages = 601,
    GeneratorConfiguration = 602,
    GeneratorPayload = 603,
    PacketBuilder = 604,
    PacketBuilderConfiguration = 605,
};

/// What IPlugIn::Init is handed. The same object answers for IHostApplication.
struct IPlugInHost : IUnknown {
    static constexpr GUID kId = MakeGuid("741D8601-BFC2-4A38-AE0A-6245DF24472C");
};

/// Also answers for IHostEnvironment.
struct IHostApplication : IUnknown {
    static constexpr GUID kId = MakeGuid("305B1253-ABF2-4DE8-813A-2A3A95DD1915");

    virtual HRESULT QueryService(REFGUID serviceId, REFIID interfaceId, void** service) = 0;
    /// The library and its constants are not counted: they outlive the module.
    virtual HRESULT GetPacketLibrary(BusType bus, uint32_t version, NIPB::IPacketLibrary** library) = 0;
    virtual HRESULT GetProtocolConstants(BusType bus, uint32_t version, NIPB::IProtocolConstants** constants) = 0;
    /// A block with a network stack of its own has joined the measurement setup, or is leaving it.
    virtual HRESULT NotifyAttach() = 0;
    virtual HRESULT NotifyDetach() = 0;
    virtual HRESULT ShowHelpTopic(HelpTopic topic) = 0;
    virtual HRESULT RegisterComponent(uint32_t kind, uint32_t number, BusType bus, BSTR programId, BSTR name) = 0;
};

struct IHostEnvironment : IUnknown {
    static constexpr GUID kId = MakeGuid("0B784BA8-4F32-11D3-854D-00105A3E017B");

    /// Answers for IHostMeasurement.
    virtual HRESULT GetMeasurement(IUnknown** measurement) = 0;
    /// Answers for IHostConfiguration.
    virtual HRESULT GetConfiguration(IUnknown** configuration) = 0;
    /// Answers for IUIEventSource.
    virtual HRESULT GetUIEventSource(IUnknown** source) = 0;
};

struct IHostMeasurement : IUnknown {
    static constexpr GUID kId = MakeGuid("A844C1E0-F5CE-11D3-8612-00105A3E017B");

    virtual HRESULT IsRunning(BOOL* running) = 0;
};

struct IHostConfiguration : IUnknown {
    static constexpr GUID kId = MakeGuid("48461813-4502-11D3-8539-00105A3E017B");

    /// Answers for IHostChannels.
    virtual HRESULT GetChannels(IUnknown** channels) = 0;
    virtual HRESULT SetModified(BOOL modified) = 0;
};

struct IHostChannels : IUnknown {
    static constexpr GUID kId = MakeGuid("631B6EF2-9569-4CEB-B4CA-9F904931746E");

    virtual HRESULT GetChannelCount(BusType bus, uint32_t* count) = 0;
};
