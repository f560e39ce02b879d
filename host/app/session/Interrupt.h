#pragma once

#include "host/core/system/Sleeper.h"

namespace NHost {

/// While it lives, Ctrl+C doesn't end the program, but is noted and wakes the sleeper. There is one at most.
class KInterrupt {
public:
    explicit KInterrupt(const KSleeper& sleeper);
    KInterrupt(const KInterrupt&) = delete;
    KInterrupt& operator=(const KInterrupt&) = delete;
    ~KInterrupt();

    static bool HasHappened();
};

} // namespace NHost
