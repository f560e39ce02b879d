#pragma once

// The version resource of a loaded module.

#include "sdk/Win32.h"

#include <cstdint>
#include <optional>
#include <string>

struct KFileVersion {
    uint32_t major;
    uint32_t minor;
    uint32_t build;
};

std::optional<KFileVersion> ReadModuleFileVersion(HMODULE module);

/// A text such as "ProductName", in the resource's first language; empty when there is none.
std::string ReadModuleVersionString(const char* key, HMODULE module);
