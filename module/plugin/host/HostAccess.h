#pragma once

// How the tools reach the host. Each function answers nothing (an empty pointer, no count, false) when the host
// doesn't offer what is asked for; all but IsSimulationHost raise E_FAIL while no host is bound.

#include "plugin/host/HostBinding.h"
#include "sdk/Actions.h"
#include "sdk/RealTime.h"

#include <optional>

template <class Interface>
KComPtr<Interface> QueryHostInterface()
{
    return Query<Interface>(&KHostBinding::GetHost());
}

template <class Interface>
KComPtr<Interface> QueryHostService(REFGUID serviceId)
{
    KComPtr<Interface> service;
    KHostBinding::GetHost().QueryService(serviceId, InterfaceId<Interface>(), service.PutVoid());
    return service;
}

KComPtr<IHostConfiguration> GetHostConfiguration();
KComPtr<IHostChannels> GetChannelCollection();
KComPtr<IUnknown> GetUIEventSource();
KComPtr<IRTClientService> GetRTClientService();

std::optional<uint32_t> GetEthernetChannelCount();
std::optional<uint32_t> GetWLANChannelCount();

bool IsMeasurementRunning();
bool IsSimulationHost();

/// Tells the host that something which is saved with its configuration has changed.
void MarkConfigurationModified();

void ShowHostHelp(HelpTopic topic);
