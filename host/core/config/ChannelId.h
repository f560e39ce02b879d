#pragma once

#include "sdk/BusType.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NHost {

/// The channels of each bus are counted from 1.
struct KChannelId {
    BusType bus = BusType::Ethernet;
    uint32_t number = 1;

    /// "eth1", "wlan2".
    std::string Name() const;
    static std::optional<KChannelId> FromName(std::string_view name);

    auto operator<=>(const KChannelId&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

struct KChannelCounts {
    static constexpr uint32_t kMaximum = 64;

    uint32_t ethernet = 2;
    uint32_t wlan = 1;

    uint32_t Of(BusType bus) const;
    bool Has(KChannelId channel) const { return channel.number >= 1 && channel.number <= Of(channel.bus); }
    std::vector<KChannelId> All() const;

    bool operator==(const KChannelCounts&) const = default;
};

} // namespace NHost
