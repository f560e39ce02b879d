#pragma once

#include "host/core/network/Adapter.h"
#include "host/core/network/Frame.h"

#include <map>
#include <memory>

struct IUnknown;

namespace NHost {

/// The channels. Each is a wire between the blocks on it, and may also be joined to a real adapter.
class KNetwork {
public:
    /// The blocks' end of the wires.
    class KIReceiver {
    public:
        /// The sender is the identity of the block that sent the frame; null for a frame from outside.
        virtual void OnFrameArrived(KChannelId channel, const IUnknown* sender, std::span<const uint8_t> bytes) = 0;

    protected:
        ~KIReceiver() = default;
    };

    static constexpr size_t kLongestFrame = 65535;

    KNetwork(const KIClock& clock, KIReceiver& receiver) : mClock(clock), mReceiver(receiver) {}

    const KChannelCounts& Channels() const { return mChannels; }
    void SetChannels(const KChannelCounts& channels) { mChannels = channels; }
    /// The adapter stays with the channel's name when other configurations are loaded.
    void Join(KChannelId channel, std::unique_ptr<KIAdapter> adapter);

    void AddObserver(KIFrameObserver& observer) { mObservers.push_back(&observer); }
    void RemoveObserver(KIFrameObserver& observer) { std::erase(mObservers, &observer); }
    void FlushObservers();

    /// The other blocks get the frame with the next Deliver. A frame that fails reaches nobody, and is counted.
    bool Send(KChannelId channel, const IUnknown* sender, std::span<const uint8_t> bytes);
    /// Puts a frame from outside on the channel's wire.
    void Receive(KChannelId channel, std::span<const uint8_t> bytes);
    /// Receives what has arrived at the adapters.
    void PollAdapters();

    /// Hands the waiting frames to the receiver. What is sent in answer waits for the next call.
    void Deliver();
    bool HasWaitingFrames() const { return !mWaiting.IsEmpty(); }

    /// For each channel on which sending has failed, a line that says how often, and why it first did.
    std::vector<std::string> SendFailures() const;
    /// Forgets waiting frames and failures.
    void Reset();

private:
    struct KOrigin {
        KChannelId channel;
        const IUnknown* sender;
    };

    struct KFailures {
        uint64_t count = 0;
        std::string firstCause;
    };

    void PutOnWire(const KOrigin& origin, Direction direction, std::span<const uint8_t> bytes);
    template <class Cause>
    bool Fail(KChannelId channel, Cause&& cause);

    const KIClock& mClock;
    KIReceiver& mReceiver;
    KChannelCounts mChannels;
    std::map<KChannelId, std::unique_ptr<KIAdapter>> mAdapters;
    std::map<KChannelId, KFailures> mFailures;
    std::vector<KIFrameObserver*> mObservers;
    KFrameQueue<KOrigin> mWaiting;
    KFrameQueue<KOrigin> mDelivering;
    KIAdapter::KArrivals mArrivals;
};

} // namespace NHost
