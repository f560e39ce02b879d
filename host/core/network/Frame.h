#pragma once

#include "host/core/config/ChannelId.h"
#include "host/core/system/Clock.h"

#include <span>

namespace NHost {

enum class Direction { Sent, Received };

/// A frame on a channel: sent by a block, or received from outside. It doesn't own its bytes.
struct KFrame {
    /// Since the start of the measurement.
    KTime time{};
    KChannelId channel;
    Direction direction = Direction::Sent;
    std::span<const uint8_t> bytes;
};

/// Sees every frame of every channel, once.
class KIFrameObserver {
public:
    /// Called from inside a block's sending call, so it must be quick and raise nothing.
    virtual void OnFrame(const KFrame& frame) = 0;
    /// The host is about to rest: the moment to write out what was gathered.
    virtual void Flush() {}

protected:
    ~KIFrameObserver() = default;
};

} // namespace NHost
