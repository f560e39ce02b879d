#pragma once

#include "framework/com/DllLoader.h"
#include "sdk/PlugIn.h"

#include <string>

namespace NHost {

/// A plug-in module's DLL, loaded for the life of this object.
class KModuleFile {
public:
    /// Raises a KHostError when the file is missing, or is no plug-in module.
    explicit KModuleFile(const std::string& path);

    const KModuleExports& Exports() const { return mExports; }

private:
    KDllLoader mLibrary;
    KModuleExports mExports{};
};

} // namespace NHost
