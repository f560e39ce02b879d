#include "packetbuilder/protocols/layers/ThinProtocols.h"

#include <algorithm>

using namespace NIPB::NToken;

namespace {

constexpr uint32_t kIPv6FixedLength = 40;
constexpr uint32_t kAvtpBlockSize = 16;
constexpr uint32_t kDhcpFixedLength = 236;
constexpr uint8_t kDhcpMagicCookie[] = {0x63, 0x82, 0x53, 0x63};

} // namespace

KProtocolIPv6::LengthField KProtocolIPv6::GetLengthField() const
{
    // The extension headers belong to this layer's header, but the field counts them.
    return {.token = kIPv6PayloadLength, .headerBytes = LengthAfter(GetHeaderLength(), kIPv6FixedLength)};
}

KProtocolAVTP::LengthField KProtocolAVTP::GetLengthField() const
{
    return {GetAvtpLengthToken(GetListedToken()), GetListedToken() == kAvtpReservedBlocks ? kAvtpBlockSize : 1};
}

std::optional<uint32_t> KProtocolAVTP::ReadLengthField() const
{
    // A length that is set by hand doesn't limit the payload.
    return IsLengthSwitchedOn() ? KGenericProtocolManager::ReadLengthField() : std::nullopt;
}

uint32_t KProtocolDHCP::GetHeaderLength() const
{
    return std::max(KGenericProtocolManager::GetHeaderLength(), kDhcpFixedLength);
}

NIPB::Result KProtocolDHCP::CreateDefaultPacket(KFrameData& frame)
{
    const NIPB::Result result = KGenericProtocolManager::CreateDefaultPacket(frame);
    if (const auto header = GetFieldInfo(kDhcpHeader)) {
        frame.SetBytes(header->bitOffset / 8 + kDhcpFixedLength, kDhcpMagicCookie);
        CopyFrameToHeldPacket();
    }
    return result;
}
