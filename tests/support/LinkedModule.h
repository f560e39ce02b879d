#pragma once

#include "sdk/PlugIn.h"

extern "C" HRESULT DllGetPlugInCLSID(const char* programId, CLSID* classId);

/// The exports of the module that is linked into a test which USES plugin.
inline KModuleExports LinkedModule()
{
    return {DllGetPlugInCLSID, DllGetClassObject, DllCanUnloadNow};
}
