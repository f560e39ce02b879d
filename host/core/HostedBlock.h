#pragma once

#include "host/core/ModuleClasses.h"
#include "host/core/config/Configuration.h"
#include "sdk/Block.h"
#include "sdk/RealTime.h"

#include <span>

namespace NHost {

/// One block of the measurement setup, with the sites that the host gives it. The block is initialised for the life of
/// this object. A step that the block refuses raises a KHostError, which starts with the place.
class KHostedBlock {
public:
    KHostedBlock(IUnknown* object, KChannelId channel, std::string place);
    KHostedBlock(const KHostedBlock&) = delete;
    KHostedBlock& operator=(const KHostedBlock&) = delete;
    ~KHostedBlock();

    void Load(const KModuleClasses& classes, const KRecord& record);
    void Activate();
    KBlockRecord Save() const;

    /// The block's identity.
    IUnknown* Object() const { return mObject.Get(); }
    KChannelId Channel() const;
    const std::string& Name() const;
    void SetName(const std::string& name);

    /// Answers the block's window, a child of the parent, which the caller sizes from then on.
    HWND CreateView(HWND parent);
    void DestroyView();
    void ShowHelp() const;

    void Deliver(std::span<const uint8_t> frame) const;

private:
    class KSite;
    class KPacket;

    template <class Interface>
    KComPtr<Interface> Need() const;

    std::string mPlace;
    KComPtr<IUnknown> mObject;
    KComPtr<IEthernetPacketEvents> mPacketEvents;
    KComPtr<KSite> mSite;
    KComPtr<KPacket> mPacket;
    bool mHasView = false;
};

} // namespace NHost
