#include "host/core/system/Clock.h"

#include "sdk/Win32.h"

namespace NHost {

KSystemClock::KSystemClock()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    mTicksPerSecond = frequency.QuadPart;
}

KTime KSystemClock::Now() const
{
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    // In two steps, because the ticks times a billion would overflow.
    return std::chrono::seconds(ticks.QuadPart / mTicksPerSecond) +
           KTime(std::chrono::seconds(ticks.QuadPart % mTicksPerSecond)) / mTicksPerSecond;
}

void KStopwatch::Start()
{
    mOrigin = mClock.Now();
    mRunning = true;
}

} // namespace NHost
