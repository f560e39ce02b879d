#include "host/core/ModuleFile.h"

#include "host/core/config/HostError.h"
#include "host/core/system/Text.h"

namespace NHost {

KModuleFile::KModuleFile(const std::string& path)
{
    if (!mLibrary.Load(ToWide(path).c_str())) {
        const DWORD error = GetLastError();
        // Windows' own text for this one has a gap where the file's name should go.
        throw KHostError(path, error == ERROR_BAD_EXE_FORMAT ? "not a 64-bit Windows DLL" : SystemErrorText(error));
    }

    const auto find = [&](const char* name, auto& function) {
        if (!mLibrary.Find(name, function))
            throw KHostError(path, std::string("not a plug-in module: it doesn't export ") + name);
    };
    find("DllGetPlugInCLSID", mExports.DllGetPlugInCLSID);
    find("DllGetClassObject", mExports.DllGetClassObject);
    find("DllCanUnloadNow", mExports.DllCanUnloadNow);
}

} // namespace NHost
