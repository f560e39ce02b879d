#pragma once

#include "framework/com/ComPtr.h"
#include "sdk/PlugIn.h"

#include <optional>
#include <string>

namespace NHost {

/// Creates a module's objects by their program identifiers.
class KModuleClasses {
public:
    explicit KModuleClasses(const KModuleExports& exports) : mExports(exports) {}

    bool Has(const std::string& programId) const { return FindClass(programId).has_value(); }
    /// Both are empty when the module can't create the object.
    KComPtr<IUnknown> Create(const std::string& programId) const;
    KComPtr<IPlugIn> CreatePlugIn() const;

    /// Whether all of the module's objects are gone.
    bool CanUnload() const { return mExports.DllCanUnloadNow() == S_OK; }

private:
    std::optional<CLSID> FindClass(const std::string& programId) const;
    KComPtr<IUnknown> CreateInstance(REFCLSID classId) const;

    KModuleExports mExports;
};

} // namespace NHost
