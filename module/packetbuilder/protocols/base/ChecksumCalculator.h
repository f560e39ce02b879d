#pragma once

#include "packetbuilder/protocols/base/GenericProtocolManager.h"

/// Asks the packet library on behalf of the layers that the module decodes itself: for their checksums, and for the
/// protocol that follows them. It never changes a frame.
class KChecksumCalculator : public KGenericProtocolManager {
public:
    explicit KChecksumCalculator(KIProtocolContext& context, NIPB::Token protocol = NIPB::NToken::kNone);

    /// These three answer 0 for a frame without such a layer.
    uint16_t GetUDPChecksum(KFrameData& frame);
    uint16_t GetTCPChecksum(KFrameData& frame);
    uint16_t GetIPv4Checksum(KFrameData& frame);

    bool Validate() override { return false; }

private:
    uint16_t Query(KFrameData& frame, NIPB::Token protocol, NIPB::Token checksum);
};
