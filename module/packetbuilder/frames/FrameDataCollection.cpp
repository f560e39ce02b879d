#include "packetbuilder/frames/FrameDataCollection.h"

namespace {

constexpr size_t kGrowStep = 20;

} // namespace

KFrameDataCollection::KFrameDataCollection(KFrameData::KIObserver* owner) : mOwner(owner)
{
    SetGrow(kGrowStep);
}

KFrameDataCollection::~KFrameDataCollection()
{
    RemoveAll();
}

bool KFrameDataCollection::InsertAt(size_t index, const KRef<KFrameData>& frame)
{
    if (!KOMMutableArray::InsertAt(index, frame))
        return false;
    if (mOwner)
        frame->SetObserver(mOwner);
    return true;
}

bool KFrameDataCollection::Remove(const KFrameData* frame)
{
    if (KFrameData* listed = Find(frame); listed && mOwner)
        listed->SetObserver(nullptr);
    return KOMMutableArray::Remove(frame);
}

void KFrameDataCollection::RemoveAll()
{
    // A list without an owner only carries frames, which may by now be in a block's list too.
    if (mOwner) {
        for (KFrameData* frame : *this)
            frame->SetObserver(nullptr);
    }
    KOMMutableArray::RemoveAll();
}
