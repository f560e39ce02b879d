#include "framework/com/ModuleState.h"

#include <atomic>

// The linker's name for the first byte of the binary, which is also its handle.
extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT(bugprone-reserved-identifier)

namespace {

std::atomic<HINSTANCE> gResourceModule;
std::atomic<long> gLockCount;

} // namespace

HINSTANCE KModuleState::Instance()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HINSTANCE KModuleState::ResourceModule()
{
    HINSTANCE module = gResourceModule;
    return module ? module : Instance();
}

void KModuleState::SetResourceModule(HINSTANCE module)
{
    gResourceModule = module;
}

void KModuleState::Lock()
{
    ++gLockCount;
}

void KModuleState::Unlock()
{
    --gLockCount;
}

bool KModuleState::IsLocked()
{
    return gLockCount != 0;
}
