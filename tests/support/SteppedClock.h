#pragma once

#include "host/core/system/Clock.h"

/// A clock that moves only when a test says so.
class KSteppedClock final : public NHost::KIClock {
public:
    NHost::KTime Now() const override { return mNow; }
    void Step(NHost::KTime duration) { mNow += duration; }

private:
    NHost::KTime mNow{};
};
