#pragma once

#include "packetbuilder/frames/FrameData.h"

/// A frame in the form in which it is saved.
struct KFrameRecord {
    KStringBuffer description = "";
    KStringBuffer rawLength = "";
    /// "ff- 0- a-"
    KStringBuffer rawData = "";
    int32_t packetType = 0;
    int32_t valid = 1;
    /// By MacIdSelection.
    std::array<int32_t, kAllMacIdSelections.size()> selectionCodes{};
    KStringBuffer channel = "Eth 1";
    /// Id, index, key and value of each integer in the frame's settings, every number followed by a blank.
    KStringBuffer settingsData = "";

    static KFrameRecord Of(const KFrameData& frame);

    /// Makes a frame of any record: bytes that it lacks are 0, and those beyond its length are left out. The bus is the
    /// one whose adapters the selection codes stand for.
    KRef<KFrameData> ToFrame(BusProtocol bus) const;
};
