#include "host/app/session/Interrupt.h"

#include <atomic>
#include <mutex>

namespace NHost {
namespace {

std::atomic<bool> gHappened;
std::mutex gSleeperMutex;
const KSleeper* gSleeper;

/// Runs on a thread of the system's.
BOOL WINAPI OnConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    gHappened = true;
    const std::lock_guard lock(gSleeperMutex);
    if (gSleeper)
        gSleeper->Wake();
    return TRUE;
}

} // namespace

KInterrupt::KInterrupt(const KSleeper& sleeper)
{
    gSleeper = &sleeper;
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

KInterrupt::~KInterrupt()
{
    SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    const std::lock_guard lock(gSleeperMutex);
    gSleeper = nullptr;
}

bool KInterrupt::HasHappened()
{
    return gHappened;
}

} // namespace NHost
