#pragma once

#include <chrono>

namespace NHost {

using KTime = std::chrono::nanoseconds;

/// A clock that never runs backwards. Only the differences between its readings mean anything.
class KIClock {
public:
    virtual KTime Now() const = 0;

protected:
    ~KIClock() = default;
};

/// The machine's performance counter.
class KSystemClock final : public KIClock {
public:
    KSystemClock();
    KTime Now() const override;

private:
    int64_t mTicksPerSecond;
};

/// The time of a measurement. It stands at zero while the blocks start, so all their cycles begin together.
class KStopwatch final : public KIClock {
public:
    explicit KStopwatch(const KIClock& clock) : mClock(clock) {}

    void Reset() { mRunning = false; }
    void Start();
    KTime Now() const override { return mRunning ? mClock.Now() - mOrigin : KTime::zero(); }

private:
    const KIClock& mClock;
    KTime mOrigin{};
    bool mRunning = false;
};

} // namespace NHost
