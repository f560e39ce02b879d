#include "host/core/ModuleClasses.h"

namespace NHost {

KComPtr<IUnknown> KModuleClasses::Create(const std::string& programId) const
{
    const auto classId = FindClass(programId);
    return classId ? CreateInstance(*classId) : nullptr;
}

KComPtr<IPlugIn> KModuleClasses::CreatePlugIn() const
{
    CLSID classId;
    if (FAILED(mExports.DllGetPlugInCLSID(nullptr, &classId)))
        return nullptr;
    return Query<IPlugIn>(CreateInstance(classId));
}

std::optional<CLSID> KModuleClasses::FindClass(const std::string& programId) const
{
    CLSID classId;
    if (programId.find('\0') != std::string::npos || FAILED(mExports.DllGetPlugInCLSID(programId.c_str(), &classId)))
        return std::nullopt;
    return classId;
}

KComPtr<IUnknown> KModuleClasses::CreateInstance(REFCLSID classId) const
{
    KComPtr<IClassFactory> factory;
    KComPtr<IUnknown> object;
    if (SUCCEEDED(mExports.DllGetClassObject(classId, IID_IClassFactory, factory.PutVoid())))
        factory->CreateInstance(nullptr, IID_IUnknown, object.PutVoid());
    return object;
}

} // namespace NHost
