#pragma once

#include "host/packetlib/engine/Field.h"

#include <algorithm>

namespace NPacketLib {

class KDissector;

enum class Coverage : uint8_t {
    None,
    Header,
    Message,
    Segment,  ///< The message, after a pseudo-header of the IP layer beneath.
    Datagram, ///< The same, but 0 means that there is no checksum.
};

/// A protocol's Internet checksum.
struct ChecksumRule {
    Coverage coverage = Coverage::None;
    Bits field;
    uint8_t ipProtocol = 0; ///< For the pseudo-header.
};

/// All that the engine knows of a protocol.
struct Protocol {
    const char* name;
    Token token;
    /// Walks a header of the protocol. The one function serves both for laying out and for describing.
    void (*dissect)(KDissector&);
    /// What a default packet has for this layer, but for lengths, checksums and the next protocol's number.
    ByteView defaults;
    /// What usually lies beneath; none for the link layer.
    const Protocol* carrier = nullptr;
    /// Makes the default header at `offset` name the next protocol. Fails for one that it can't carry.
    bool (*carry)(ByteSpan packet, size_t offset, const Protocol& next) = nullptr;
    /// The layers without which a default packet would be incomplete.
    std::span<const Protocol* const> followers;
    ChecksumRule checksum;
    /// What lies past the length field's end is padding, and stays so when the packet is completed.
    bool padded = false;
    Token headerToken = token + 1;

    Token DataToken() const { return headerToken + 1; }
};

/// The protocol that a number in a header stands for.
struct Successor {
    uint32_t number;
    const Protocol* protocol;
};

inline const Protocol* FindSuccessor(std::span<const Successor> successors, uint64_t number)
{
    const auto found = std::ranges::find(successors, number, &Successor::number);
    return found == successors.end() ? nullptr : found->protocol;
}

/// Writes the next protocol's number into a field, if it has one.
inline bool WriteSuccessor(ByteSpan packet, Bits field, std::span<const Successor> successors, const Protocol& next)
{
    const auto found = std::ranges::find(successors, &next, &Successor::protocol);
    if (found == successors.end())
        return false;
    WriteBits(packet, field, found->number);
    return true;
}

/// Protocol::carry for a header that names the next protocol in one field.
template <Bits field, const auto& successors>
bool CarryBy(ByteSpan packet, size_t offset, const Protocol& next)
{
    return WriteSuccessor(packet, field.At(offset), successors, next);
}

/// Protocol::carry for a header that is always followed by the same protocol.
template <const Protocol& only>
bool CarryOnly(ByteSpan, size_t, const Protocol& next)
{
    return &next == &only;
}

} // namespace NPacketLib
