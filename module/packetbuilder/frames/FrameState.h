#pragma once

#include "packetbuilder/frames/ProtDataMap.h"
#include "packetbuilder/frames/ProtocolId.h"
#include "packetbuilder/settings/MacIdSelection.h"

#include <optional>
#include <vector>

/// A layer's payload length as its layout fixed it, which tells the payload from the padding behind it.
struct KFixedLength {
    ProtocolId layer;
    /// None where it fixed none.
    std::optional<uint32_t> length;

    bool operator==(const KFixedLength&) const = default;
};

/// All that a frame's bytes are made of at one moment: what the layers read, what lies beyond the length for when the
/// frame grows again, the fields that its store holds, where its addresses come from, and where its layers ended their
/// payloads.
struct KFrameState {
    /// The whole buffer, beyond the length too.
    std::vector<uint8_t> bytes;
    size_t length = 0;
    size_t minimumLength = 0;
    KProtDataMap::Contents fields;
    KMacIdSelections selections;
    /// From the first layer on.
    std::vector<KFixedLength> payloadLengths;

    /// What it costs to keep, roughly.
    size_t GetSize() const;
};
