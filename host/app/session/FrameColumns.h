#pragma once

#include "host/core/network/Frame.h"

namespace NHost {

/// A frame as the trace and the console show it.
struct KFrameColumns {
    explicit KFrameColumns(const KFrame& frame);

    /// In seconds.
    std::string time;
    std::string channel;
    std::string direction;
    std::string source;
    std::string destination;
    std::string protocol;
    std::string length;
};

} // namespace NHost
