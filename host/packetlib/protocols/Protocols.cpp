#include "host/packetlib/protocols/Protocols.h"

#include "host/packetlib/engine/Dissector.h"

namespace NPacketLib {
namespace {

constexpr const Protocol* kAll[] = {
    &kEthernet, &kWlan, &kArp,   &kRarp,  &kIPv4,  &kIPv6,     &kIcmpV4, &kIcmpV6, &kUdp, &kTcp,  &kDhcp,  &kDoIp,
    &kPtp,      &kAvtp, &kGeoBh, &kGeoCh, &kGeoEh, &kSecurity, &kGeoCnh, &kGeoExt, &kBtp, &kWsmp, &kWsmpN, &kWsmpT,
};

} // namespace

std::span<const Protocol* const> AllProtocols()
{
    return kAll;
}

const Protocol* FindProtocol(Token token)
{
    const auto found = std::ranges::find(kAll, token, &Protocol::token);
    return found == std::end(kAll) ? nullptr : *found;
}

const Protocol* FindLink(Token token)
{
    return token == NToken::kEthernet || token == NToken::kWlan ? FindProtocol(token) : nullptr;
}

void FollowEtherType(KDissector& d, uint64_t type)
{
    d.Continue(type == kWsmpEtherType ? &WsmpVersionAt(d) : FindSuccessor(kEtherTypeSuccessors, type));
}

} // namespace NPacketLib
