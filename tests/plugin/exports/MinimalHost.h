/*
 * Plays the host for a plug-in under test, with one COM object behind all the host interfaces. It
 * answers with the edition and language given at construction, and stores registrations and the
 * request for UI events in public members that a test reads afterwards. Calls that it has no use
 * for get E_NOTIMPL.
 */
#pragma once

#include "framework/com/Boundary.h"
#include "framework/com/Bstr.h"
#include "framework/com/ComObject.h"
#include "sdk/HostApplication.h"
#include "sdk/HostSettings.h"
#include "sdk/PlugIn.h"

#include <optional>
#include <tuple>
#include <vector>

/// The least that a plug-in needs of a host. It notes what the plug-in asks of it.
class KMinimalHost : public KComObject<IPlugInHost, IHostApplication, IHostEnvironment, IHostInfo, ILanguageService> {
public:
    using KRegistration = std::tuple<uint32_t, BusType, std::string, std::optional<std::string>>;

    KMinimalHost(HostEdition edition, uint32_t language) : mEdition(edition), mLanguage(language) {}

    std::vector<KRegistration> registrations;
    bool askedForUIEvents = false;

    HRESULT RegisterComponent(uint32_t, uint32_t number, BusType bus, BSTR programId, BSTR name) override
    {
        // Kept as strings of its own, since the BSTRs are the caller's. A null name becomes an
        // empty optional, which keeps it distinct from a name without characters.
        registrations.emplace_back(number, bus, KBstr(programId).ToAnsi(),
                                   name ? std::optional(KBstr(name).ToAnsi()) : std::nullopt);
        return S_OK;
    }
    HRESULT GetUIEventSource(IUnknown**) override
    {
        // Noted before the refusal, so the attempt counts although no source is handed out.
        askedForUIEvents = true;
        return E_NOTIMPL;
    }
    // The service ID is ignored: whatever is asked for is looked up among this object's own
    // interfaces.
    HRESULT QueryService(REFGUID, REFIID id, void** service) override { return QueryInterface(id, service); }
    HRESULT GetEdition(HostEdition* edition) override { return Answer(edition, mEdition); }
    HRESULT GetLanguage(uint32_t* language) override { return Answer(language, mLanguage); }

    HRESULT GetPacketLibrary(BusType, uint32_t, NIPB::IPacketLibrary**) override { return E_NOTIMPL; }
    HRESULT GetProtocolConstants(BusType, uint32_t, NIPB::IProtocolConstants**) override { return E_NOTIMPL; }
    HRESULT NotifyAttach() override { return E_NOTIMPL; }
    HRESULT NotifyDetach() override { return E_NOTIMPL; }
    HRESULT ShowHelpTopic(HelpTopic) override { return E_NOTIMPL; }
    HRESULT GetMeasurement(IUnknown**) override { return E_NOTIMPL; }
    HRESULT GetConfiguration(IUnknown**) override { return E_NOTIMPL; }

private:
    HostEdition mEdition;
    uint32_t mLanguage;
};
