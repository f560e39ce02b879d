#include "plugin/host/HostAccess.h"

namespace {

template <class Interface, class Owner>
KComPtr<Interface> Request(const KComPtr<Owner>& owner, HRESULT (Owner::*request)(IUnknown**))
{
    KComPtr<IUnknown> object;
    if (!owner || FAILED(((*owner).*request)(object.Put())))
        return {};
    return Query<Interface>(object);
}

std::optional<uint32_t> GetChannelCount(BusType bus)
{
    const auto channels = GetChannelCollection();
    uint32_t count = 0;
    if (!channels || FAILED(channels->GetChannelCount(bus, &count)))
        return std::nullopt;
    return count;
}

} // namespace

KComPtr<IHostConfiguration> GetHostConfiguration()
{
    return Request<IHostConfiguration>(QueryHostInterface<IHostEnvironment>(), &IHostEnvironment::GetConfiguration);
}

KComPtr<IHostChannels> GetChannelCollection()
{
    return Request<IHostChannels>(GetHostConfiguration(), &IHostConfiguration::GetChannels);
}

KComPtr<IUnknown> GetUIEventSource()
{
    return Request<IUnknown>(QueryHostInterface<IHostEnvironment>(), &IHostEnvironment::GetUIEventSource);
}

KComPtr<IRTClientService> GetRTClientService()
{
    return QueryHostService<IRTClientService>(kRTClientServiceId);
}

std::optional<uint32_t> GetEthernetChannelCount()
{
    return GetChannelCount(BusType::Ethernet);
}

std::optional<uint32_t> GetWLANChannelCount()
{
    return GetChannelCount(BusType::Wlan);
}

bool IsMeasurementRunning()
{
    const auto measurement =
        Request<IHostMeasurement>(QueryHostInterface<IHostEnvironment>(), &IHostEnvironment::GetMeasurement);
    BOOL running = FALSE;
    return measurement && SUCCEEDED(measurement->IsRunning(&running)) && running;
}

bool IsSimulationHost()
{
    const KHostBinding* binding = KHostBinding::GetInstance();
    return binding && binding->IsSimulationEdition();
}

void MarkConfigurationModified()
{
    if (const auto configuration = GetHostConfiguration())
        configuration->SetModified(TRUE);
}

void ShowHostHelp(HelpTopic topic)
{
    KHostBinding::GetHost().ShowHelpTopic(topic);
}
