#pragma once

#include "sdk/Win32.h"

#include <memory>

namespace NHost {

struct KHandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

/// Owns a kernel object's handle.
using KHandle = std::unique_ptr<void, KHandleCloser>;

} // namespace NHost
