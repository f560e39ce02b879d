#pragma once

#include "host/core/SettingsService.h"
#include "host/core/Setup.h"
#include "sdk/Actions.h"

namespace NHost {

struct KHostOptions {
    HostEdition edition = HostEdition::Analysis;
    uint32_t language = kBuiltInLanguage;
};

/// The host as the module sees it. One object answers for the application and for the small things reached from it.
class KApplication : public KComObject<IPlugInHost, IHostInfo, IHostApplication, IHostEnvironment, IHostMeasurement,
                                       IHostConfiguration, IHostChannels, IRTClientService> {
public:
    using KUIEventSource = KEventSource<IUIEventsEx, IUIEventSource>;

    KApplication(const KHostOptions& options, KSetup& setup);

    KSettingsService& Settings() const { return *mSettings; }
    KUIEventSource& UIEvents() const { return *mUIEvents; }

    // IHostInfo
    HRESULT GetEdition(HostEdition* edition) override;

    // IHostApplication
    HRESULT QueryService(REFGUID serviceId, REFIID interfaceId, void** service) override;
    HRESULT GetPacketLibrary(BusType bus, uint32_t version, NIPB::IPacketLibrary** library) override;
    HRESULT GetProtocolConstants(BusType bus, uint32_t version, NIPB::IProtocolConstants** constants) override;
    HRESULT NotifyAttach() override { return S_OK; }
    HRESULT NotifyDetach() override { return S_OK; }
    HRESULT ShowHelpTopic(HelpTopic topic) override;
    HRESULT RegisterComponent(uint32_t kind, uint32_t number, BusType bus, BSTR programId, BSTR name) override;

    // IHostEnvironment, and what it hands out
    HRESULT GetMeasurement(IUnknown** measurement) override;
    HRESULT GetConfiguration(IUnknown** configuration) override;
    HRESULT GetUIEventSource(IUnknown** source) override;
    HRESULT IsRunning(BOOL* running) override;
    HRESULT GetChannels(IUnknown** channels) override;
    HRESULT SetModified(BOOL modified) override;
    HRESULT GetChannelCount(BusType bus, uint32_t* count) override;

    // IRTClientService
    HRESULT AddClient(IRTClient* client) override;
    HRESULT RemoveClient(IRTClient* client) override;

private:
    HostEdition mEdition;
    KSetup& mSetup;
    KComPtr<KSettingsService> mSettings;
    KComPtr<KUIEventSource> mUIEvents = MakeCom<KUIEventSource>();
};

} // namespace NHost
