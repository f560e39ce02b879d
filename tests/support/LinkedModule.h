#pragma once

#include "plugin/Exports.h"
#include "sdk/PlugIn.h"

/// The exports of the module that is linked into a test which USES plugin.
inline KModuleExports LinkedModule()
{
    return {DllGetPlugInCLSID, DllGetClassObject, DllCanUnloadNow};
}
