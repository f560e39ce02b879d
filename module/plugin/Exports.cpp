#include "plugin/Exports.h"

#include "framework/com/Boundary.h"
#include "framework/com/ModuleState.h"
#include "plugin/ClassTable.h"
#include "plugin/PlugIn.h"

#include <olectl.h>

HRESULT DllGetPlugInCLSID(const char* programId, CLSID* classId)
{
    const auto found = FindClassId(programId ? programId : KPlugIn::kProgramId);
    return found ? Answer(classId, *found, E_FAIL) : E_FAIL;
}

HRESULT DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return Boundary([&] {
        IClassFactory* classObject = FindClassObject(classId);
        return classObject ? classObject->QueryInterface(interfaceId, object) : CLASS_E_CLASSNOTAVAILABLE;
    });
}

HRESULT DllCanUnloadNow()
{
    return KModuleState::IsLocked() ? S_FALSE : S_OK;
}

// The host finds the classes through DllGetPlugInCLSID, so there is nothing to put into the registry.

HRESULT DllRegisterServer()
{
    return S_OK;
}

HRESULT DllUnregisterServer()
{
    return S_OK;
}
