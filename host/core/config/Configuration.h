#pragma once

// What a configuration file holds. All texts are UTF-8.

#include "host/core/config/ChannelId.h"

#include <utility>

namespace NHost {

/// One persistent object of the module.
struct KRecord {
    /// The program identifier of its class.
    std::string className;
    /// Texts by name, in the order in which they were first set.
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<KRecord> children;

    /// Null when there is no value of that name.
    const std::string* FindValue(std::string_view name) const;
    void SetValue(std::string name, std::string text);

    bool operator==(const KRecord&) const = default;
};

struct KBlockRecord {
    KChannelId channel;
    KRecord record;

    bool operator==(const KBlockRecord&) const = default;
};

struct KConfiguration {
    KChannelCounts channels;
    std::vector<KBlockRecord> blocks;

    bool operator==(const KConfiguration&) const = default;
};

} // namespace NHost
