#pragma once

// The classes that the host can create.

#include "sdk/Win32.h"

#include <optional>
#include <string_view>

/// Program identifiers are compared byte for byte.
std::optional<CLSID> FindClassId(std::string_view programId);

/// Null for an unknown class. A class object is made on first use, and lives until the module is unloaded.
IClassFactory* FindClassObject(REFCLSID classId);
