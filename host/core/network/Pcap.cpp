#include "host/core/network/Pcap.h"

#include "host/core/config/HostError.h"

#include <memory>

namespace NHost {
namespace {

constexpr char kLibrary[] = "wpcap.dll";

} // namespace

KPcap::KPcap()
{
    const bool loaded = mLibrary.Load(kLibrary) && mLibrary.Find("pcap_open", open) &&
                        mLibrary.Find("pcap_close", close) && mLibrary.Find("pcap_datalink", linkType) &&
                        mLibrary.Find("pcap_sendpacket", send) && mLibrary.Find("pcap_next_ex", receive) &&
                        mLibrary.Find("pcap_breakloop", breakReceive) && mLibrary.Find("pcap_geterr", lastError) &&
                        mLibrary.Find("pcap_findalldevs", mFindDevices) &&
                        mLibrary.Find("pcap_freealldevs", mFreeDevices);
    if (!loaded)
        throw KHostError(kLibrary, "cannot be loaded; real adapters need it");
}

std::vector<KPcap::KAdapterInfo> KPcap::ListAdapters() const
{
    char error[kErrorSize] = "";
    KDevice* first = nullptr;
    if (mFindDevices(&first, error) != 0)
        throw KHostError(kLibrary, std::string("cannot list the adapters: ") + error);
    const std::unique_ptr<KDevice, void (*)(KDevice*)> devices(first, mFreeDevices);

    std::vector<KAdapterInfo> adapters;
    for (const KDevice* device = first; device; device = device->next)
        adapters.push_back({device->name, device->description ? device->description : ""});
    return adapters;
}

} // namespace NHost
