#pragma once

#include "host/core/Application.h"

#include <map>

namespace NHost {

/// What the command line asks for. A path that wasn't given is empty.
struct KOptions {
    std::string configuration;
    bool headless = false;
    std::optional<std::chrono::milliseconds> duration;
    bool quiet = false;
    /// The real adapters' names.
    std::map<KChannelId, std::string> adapters;
    bool listAdapters = false;
    std::string capture;
    std::string save;
    KHostOptions host;
};

} // namespace NHost
