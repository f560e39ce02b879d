#pragma once

// What the two versions of ICMP have in common.

#include "host/packetlib/engine/Dissector.h"

namespace NPacketLib {

constexpr Bits kIcmpType{0, 8};
constexpr Bits kIcmpChecksum{16, 16};

/// The fields of one type of message.
struct IcmpMessage {
    uint8_t type;
    const KFieldTable* body;
    const KFieldTable* code = nullptr; ///< For a type whose codes have names.
};

struct IcmpFormat {
    const KFieldTable& type;
    const KFieldTable& checksum;
    std::span<const IcmpMessage> messages;
};

extern const KFieldTable kIcmpEcho;
extern const KFieldTable kIcmpUnused;

KFieldTable IcmpCode(std::span<const NamedValue> codes);

/// Takes the header with the fields of its type.
void TakeIcmpHeader(KDissector& d, const IcmpFormat& format);

} // namespace NPacketLib
