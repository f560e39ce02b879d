#pragma once

#include "framework/com/ComPtr.h"
#include "sdk/HostApplication.h"

/// The side of the plug-in object that the rest of the module sees: which host it is bound to, and of which edition.
class KHostBinding {
public:
    KHostBinding(const KHostBinding&) = delete;
    KHostBinding& operator=(const KHostBinding&) = delete;

    /// Null while there is no plug-in object.
    static KHostBinding* GetInstance();

    /// Raises E_FAIL unless a host is bound.
    static IHostApplication& GetHost();

    /// A host that refuses raises its own result code.
    static NIPB::IPacketLibrary& GetPacketLibrary();
    static NIPB::IProtocolConstants& GetProtocolConstants();

    bool IsBound() const { return static_cast<bool>(mHost); }
    bool IsSimulationEdition() const { return mSimulationEdition; }

protected:
    KHostBinding();
    ~KHostBinding();

    void Bind(KComPtr<IHostApplication> host) { mHost = std::move(host); }
    void Unbind() { mHost.Reset(); }
    void SetSimulationEdition() { mSimulationEdition = true; }

private:
    KComPtr<IHostApplication> mHost;
    bool mSimulationEdition = false;
};
