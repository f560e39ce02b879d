#pragma once

#include "host/core/network/FrameQueue.h"

#include <string>
#include <variant>

namespace NHost {

/// A channel's way to a real network.
class KIAdapter {
public:
    using KArrivals = KFrameQueue<std::monostate>;

    virtual ~KIAdapter() = default;

    virtual std::string Name() const = 0;
    virtual bool Send(std::span<const uint8_t> bytes) = 0;
    /// Why the latest send failed.
    virtual std::string SendError() const = 0;
    /// Exchanges the empty queue for the frames that have arrived since the last call.
    virtual void TakeArrivals(KArrivals& arrivals) = 0;
};

} // namespace NHost
