#include "host/app/session/FrameColumns.h"

#include "host/packetlib/PacketLibrary.h"

namespace NHost {
namespace {

std::string OrDash(std::string text)
{
    return text.empty() ? "-" : std::move(text);
}

std::string Seconds(KTime time)
{
    constexpr int64_t kMillion = 1'000'000;
    const int64_t microseconds = std::chrono::floor<std::chrono::microseconds>(time).count();
    return std::to_string(microseconds / kMillion) + '.' + std::to_string(kMillion + microseconds % kMillion).substr(1);
}

} // namespace

KFrameColumns::KFrameColumns(const KFrame& frame)
    : time(Seconds(frame.time)), channel(frame.channel.Name()),
      direction(frame.direction == Direction::Sent ? "Tx" : "Rx"), length(std::to_string(frame.bytes.size()))
{
    const auto link = frame.channel.bus == BusType::Wlan ? NIPB::NToken::kWlan : NIPB::NToken::kEthernet;
    auto summary = NPacketLib::Summarize(link, frame.bytes);
    source = OrDash(std::move(summary.source));
    destination = OrDash(std::move(summary.destination));
    protocol = OrDash(std::move(summary.protocol));
}

} // namespace NHost
