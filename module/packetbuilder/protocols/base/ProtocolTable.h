#pragma once

#include "packetbuilder/frames/ProtocolId.h"
#include "sdk/packet/Tokens.h"

#include <span>

/// Bits of a layer's flags.
constexpr uint32_t kLayerHasChecksum = 0x1;
constexpr uint32_t kLayerHasLength = 0x2;

/// The constants of one protocol.
struct KProtocolTraits {
    ProtocolId id;
    const char* name;
    /// The OSI layer in the upper four bits, the order within it in the lower.
    uint32_t layerCode;
    uint32_t layerFlags;
    NIPB::Token token;
    NIPB::Token headerToken;
    /// Of the frame that holds the protocol's default packet.
    uint32_t defaultLength = 60;
};

/// Every protocol, by ascending id.
std::span<const KProtocolTraits> AllProtocols();
/// Null for an id without a protocol.
const KProtocolTraits* FindProtocolTraits(ProtocolId id);

/// Knows the protocols from Ethernet to ICMPv6 and the security header; any other gives NToken::kNone.
NIPB::Token ProtocolIdToToken(ProtocolId id);
/// Every format of AVTP gives ProtocolId::Avtp.
ProtocolId TokenToProtocolId(NIPB::Token token);

/// The field that tells how much data a format of AVTP carries; NToken::kNone when it has none.
NIPB::Token GetAvtpLengthToken(NIPB::Token format);
