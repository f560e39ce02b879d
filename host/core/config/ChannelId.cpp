#include "host/core/config/ChannelId.h"

#include <charconv>

namespace NHost {
namespace {

constexpr BusType kBuses[] = {BusType::Ethernet, BusType::Wlan};

std::string_view NamePrefix(BusType bus)
{
    return bus == BusType::Wlan ? "wlan" : "eth";
}

} // namespace

std::string KChannelId::Name() const
{
    return std::string(NamePrefix(bus)) + std::to_string(number);
}

std::optional<KChannelId> KChannelId::FromName(std::string_view name)
{
    for (const BusType bus : kBuses) {
        if (!name.starts_with(NamePrefix(bus)))
            continue;
        KChannelId channel{bus, 0};
        std::from_chars(name.data() + NamePrefix(bus).size(), name.data() + name.size(), channel.number);
        if (channel.number != 0 && channel.Name() == name)
            return channel;
    }
    return std::nullopt;
}

uint32_t KChannelCounts::Of(BusType bus) const
{
    switch (bus) {
    case BusType::Ethernet: return ethernet;
    case BusType::Wlan: return wlan;
    }
    return 0;
}

std::vector<KChannelId> KChannelCounts::All() const
{
    std::vector<KChannelId> channels;
    for (const BusType bus : kBuses) {
        for (uint32_t number = 1; number <= Of(bus); ++number)
            channels.push_back({bus, number});
    }
    return channels;
}

} // namespace NHost
