#pragma once

#include "objectmodel/OMMutableArray.h"
#include "packetbuilder/frames/FrameData.h"

/// The frames of a block. Only those in the list report to the block: one that is still being built or loaded, or that
/// was removed, is no part of the configuration.
class KFrameDataCollection : public KOMMutableArray<KFrameData> {
public:
    /// Without an owner the frames report to nobody.
    explicit KFrameDataCollection(KFrameData::KIObserver* owner = nullptr);
    ~KFrameDataCollection() override;

    bool Add(const KRef<KFrameData>& frame) { return InsertAt(Count(), frame); }
    bool InsertAt(size_t index, const KRef<KFrameData>& frame);
    bool Remove(const KFrameData* frame);
    void RemoveAll() final;

private:
    KFrameData::KIObserver* mOwner;
};
