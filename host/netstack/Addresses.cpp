#include "host/netstack/Addresses.h"

#include <algorithm>

namespace NTiverly {
namespace {

KAddressDescriptor* DescriptorOf(const KOption& option)
{
    return option.size == sizeof(KAddressDescriptor) ? option.addresses : nullptr;
}

std::span<KAddressEntry> RoomOf(const KAddressDescriptor& descriptor)
{
    return {descriptor.entries, descriptor.entries ? descriptor.byteSize / sizeof(KAddressEntry) : 0};
}

} // namespace

const KAddressEntry* FindIPv4Entry(const KOption& option)
{
    const KAddressDescriptor* descriptor = DescriptorOf(option);
    if (!descriptor || descriptor->count > RoomOf(*descriptor).size())
        return nullptr;
    const auto entries = RoomOf(*descriptor).first(descriptor->count);
    const auto found =
        std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.family == Family::IPv4; });
    return found == entries.end() ? nullptr : &*found;
}

Result AnswerEntries(KOption& option, std::span<const KAddressEntry> entries)
{
    KAddressDescriptor* descriptor = DescriptorOf(option);
    if (!descriptor)
        return Result::Failed;
    descriptor->count = static_cast<uint8_t>(entries.size());
    const auto room = RoomOf(*descriptor);
    if (room.size() < entries.size())
        return ResultOf(room.empty());
    std::copy(entries.begin(), entries.end(), room.begin());
    return Result::Ok;
}

} // namespace NTiverly
