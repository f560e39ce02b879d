#include "host/core/Application.h"

#include "host/core/system/Text.h"
#include "host/packetlib/PacketLibrary.h"

namespace NHost {
namespace {

/// The one library is known by the Ethernet bus, though it serves WLAN too.
bool IsOurPacketLibrary(BusType bus, uint32_t version)
{
    return bus == BusType::Ethernet && version == kPacketLibraryVersion;
}

} // namespace

KApplication::KApplication(const KHostOptions& options, KSetup& setup)
    : mEdition(options.edition), mSetup(setup), mSettings(MakeCom<KSettingsService>(options.language, setup.Channels()))
{
}

HRESULT KApplication::GetEdition(HostEdition* edition)
{
    return Answer(edition, mEdition);
}

HRESULT KApplication::QueryService(REFGUID serviceId, REFIID interfaceId, void** service)
{
    if (serviceId == kSettingsServiceId)
        return mSettings->QueryInterface(interfaceId, service);
    if (serviceId == kRTClientServiceId)
        return QueryInterface(interfaceId, service);
    Answer(service, nullptr);
    return E_NOINTERFACE;
}

HRESULT KApplication::GetPacketLibrary(BusType bus, uint32_t version, NIPB::IPacketLibrary** library)
{
    return IsOurPacketLibrary(bus, version) ? Answer(library, &NPacketLib::PacketLibrary()) : E_INVALIDARG;
}

HRESULT KApplication::GetProtocolConstants(BusType bus, uint32_t version, NIPB::IProtocolConstants** constants)
{
    return IsOurPacketLibrary(bus, version) ? Answer(constants, &NPacketLib::ProtocolConstants()) : E_INVALIDARG;
}

HRESULT KApplication::ShowHelpTopic(HelpTopic topic)
{
    return Boundary([&] { mSetup.Listener().OnHelpTopic(topic); });
}

HRESULT KApplication::RegisterComponent(uint32_t kind, uint32_t number, BusType bus, BSTR programId, BSTR name)
{
    if (kind != kBlockComponent || !programId)
        return E_INVALIDARG;
    return Boundary([&] { mSetup.Register({number, bus, FromBstr(programId), FromBstr(name ? name : programId)}); });
}

HRESULT KApplication::GetMeasurement(IUnknown** measurement)
{
    return HandOut(Unknown(), measurement);
}

HRESULT KApplication::GetConfiguration(IUnknown** configuration)
{
    return HandOut(Unknown(), configuration);
}

HRESULT KApplication::GetUIEventSource(IUnknown** source)
{
    return HandOut(mUIEvents->Unknown(), source);
}

HRESULT KApplication::IsRunning(BOOL* running)
{
    return Answer(running, mSetup.Measurement().IsRunning());
}

HRESULT KApplication::GetChannels(IUnknown** channels)
{
    return HandOut(Unknown(), channels);
}

HRESULT KApplication::SetModified(BOOL modified)
{
    return Boundary([&] { mSetup.SetModified(modified); });
}

HRESULT KApplication::GetChannelCount(BusType bus, uint32_t* count)
{
    return Answer(count, mSetup.Channels().Of(bus));
}

HRESULT KApplication::AddClient(IRTClient* client)
{
    return client ? Boundary([&] { mSetup.Measurement().AddClient(*client); }) : E_POINTER;
}

HRESULT KApplication::RemoveClient(IRTClient* client)
{
    return client && mSetup.Measurement().RemoveClient(*client) ? S_OK : E_INVALIDARG;
}

} // namespace NHost
