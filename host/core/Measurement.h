#pragma once

#include "host/core/TimerQueue.h"
#include "host/core/network/Network.h"

namespace NHost {

/// Starts and stops the real-time clients, and in between drives their timers and the channels.
class KMeasurement {
public:
    KMeasurement(const KIClock& clock, KNetwork::KIReceiver& receiver);

    KNetwork& Network() { return mNetwork; }
    KTimerQueue& Timers() { return mTimers; }

    /// A client takes part from the next start on.
    void AddClient(IRTClient& client);
    bool RemoveClient(IRTClient& client);

    void Start();
    void Stop();
    bool IsRunning() const { return mState == State::Running; }
    /// Also while the clients are being stopped, when they still say goodbye to their peers.
    bool CanSend() const { return mState != State::Stopped; }

    /// Since the latest start.
    KTime Now() const { return mStopwatch.Now(); }
    /// When Poll has work next; KTime::max() for never.
    KTime NextDeadline() const;
    /// Receives and delivers frames, and fires the timers that are due, but none that is due after the limit.
    void Poll(KTime limit = KTime::max());

private:
    enum class State { Stopped, Running, Stopping };

    void DeliverFrames();

    KStopwatch mStopwatch;
    KTimerQueue mTimers{mStopwatch};
    KNetwork mNetwork;
    std::vector<KComPtr<IRTClient>> mClients;
    std::vector<KComPtr<IRTClient>> mStartedClients;
    State mState = State::Stopped;
};

} // namespace NHost
