#pragma once

#include "packetbuilder/protocols/base/Protocol.h"

/// The descriptors of a layer's top-level fields. A field keeps its descriptor from frame to frame, and so its row in
/// the outline stays selected and expanded.
class KEntryDescDataList : public KOMMutableArray<KEntryDescData> {
public:
    /// Does nothing while the layer has no frame, or the one of the last build unmodified. False when a field's
    /// descriptor couldn't be made.
    bool Rebuild(KProtocol* layer);

private:
    KRef<KEntryDescData> Describe(KProtocol& layer, FieldId id);

    std::map<FieldId, KRef<KEntryDescData>> mCache;
    std::optional<uint64_t> mFrameSerial;
};
