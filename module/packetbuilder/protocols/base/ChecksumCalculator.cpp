#include "packetbuilder/protocols/base/ChecksumCalculator.h"

using namespace NIPB::NToken;

namespace {

constexpr KProtocolTraits kTraits = {ProtocolId::None, "", 0, kLayerHasChecksum, kNone, kHeader};

} // namespace

KChecksumCalculator::KChecksumCalculator(KIProtocolContext& context, NIPB::Token protocol)
    : KGenericProtocolManager(context, kTraits, protocol)
{
}

uint16_t KChecksumCalculator::GetUDPChecksum(KFrameData& frame)
{
    return Query(frame, kUdp, kUdpChecksum);
}

uint16_t KChecksumCalculator::GetTCPChecksum(KFrameData& frame)
{
    return Query(frame, kTcp, kTcpChecksum);
}

uint16_t KChecksumCalculator::GetIPv4Checksum(KFrameData& frame)
{
    return Query(frame, kIPv4, kIPv4Checksum);
}

uint16_t KChecksumCalculator::Query(KFrameData& frame, NIPB::Token protocol, NIPB::Token checksum)
{
    SetProtocolToken(protocol);
    SetFrame(&frame);
    return QueryChecksumField(checksum);
}
