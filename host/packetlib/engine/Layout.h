#pragma once

#include "host/packetlib/engine/Layer.h"
#include "sdk/packet/Types.h"

#include <array>
#include <optional>

namespace NPacketLib {

/// The layers of a packet, the link layer first. No protocol comes twice: callers name a layer by its protocol, so
/// what a tunnel carries of its own protocol counts as data.
class KLayout {
public:
    /// Allocates nothing. The layout refers to the bytes, and is out of date once they change.
    void Parse(ByteView packet, const Protocol& link);

    ByteView Packet() const { return mPacket; }
    std::span<const Layer> Layers() const { return {mLayers.data(), mCount}; }
    /// The index of the layer with this token, or of this protocol.
    std::optional<size_t> Find(Token protocol) const;
    /// Replaces the list by the layer's fields, each parent before its children.
    void Describe(size_t index, std::vector<PlacedField>& fields) const;

private:
    void CheckLengthsCover(size_t headerEnd);

    ByteView mPacket;
    std::array<Layer, NIPB::kMaxLayers> mLayers;
    size_t mCount = 0;
};

} // namespace NPacketLib
