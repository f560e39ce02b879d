#pragma once

#include "packetbuilder/frames/ProtDataMap.h"
#include "packetbuilder/settings/MacIdSelection.h"

#include <vector>

/// All that a frame's bytes are made of at one moment: what the layers read, what lies beyond the length for when the
/// frame grows again, the fields that its store holds, where its addresses come from, and which lengths and checksums
/// its layers work out.
struct KFrameState {
    /// A layer's calculation that the user has switched.
    struct Switch {
        uint32_t layer;
        uint32_t calculation;
        bool on;

        bool operator==(const Switch&) const = default;
    };

    /// The whole buffer, beyond the length too.
    std::vector<uint8_t> bytes;
    size_t length = 0;
    size_t minimumLength = 0;
    KProtDataMap::Contents fields;
    KMacIdSelections selections;
    /// These follow from the user's switching alone, and a state with other switches is another.
    std::vector<Switch> switches;

    /// What it costs to keep, roughly.
    size_t GetSize() const;
};
