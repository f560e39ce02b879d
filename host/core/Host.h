#pragma once

#include "host/core/Application.h"
#include "host/core/InsertContext.h"

namespace NHost {

struct KPlugInInfo {
    std::string name;
    /// "11.0.55"
    std::string version;
};

/// An entry that the plug-in offers for the insert menu.
struct KInsertAction {
    KComPtr<IAction> action;
    std::string name;
    bool enabled;
};

/// The host without its user interface: binds one plug-in module, and holds the measurement setup for its blocks.
/// Everything is called on one thread, and fails by raising a KHostError.
class KHost {
public:
    KHost(const KModuleExports& module, const KIClock& clock, const KHostOptions& options);
    KHost(const KHost&) = delete;
    KHost& operator=(const KHost&) = delete;
    ~KHost() { Shutdown(); }

    const KPlugInInfo& PlugIn() const { return mPlugInInfo; }
    KSetup& Setup() { return mSetup; }
    KMeasurement& Measurement() { return mSetup.Measurement(); }
    KNetwork& Network() { return Measurement().Network(); }
    KSettingsService& Settings() { return mApplication->Settings(); }

    /// Asks the plug-in afresh. In the simulation edition it offers none.
    std::vector<KInsertAction> InsertActions();
    void Execute(const KInsertAction& action, KChannelPicker pickChannel);

    /// Removes the blocks and lets go of the plug-in, after which the host is of no more use. Answers whether all of
    /// the module's objects are gone, so that it can be unloaded.
    bool Shutdown();

private:
    KModuleClasses mClasses;
    KSetup mSetup;
    KComPtr<KApplication> mApplication;
    KComPtr<IPlugIn> mPlugIn;
    KPlugInInfo mPlugInInfo;
};

} // namespace NHost
