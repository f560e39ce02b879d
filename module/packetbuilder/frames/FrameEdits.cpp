#include "packetbuilder/frames/FrameEdits.h"

#include "packetbuilder/frames/FrameData.h"

#include <algorithm>
#include <map>

/// Keeps all frames' edits together within their size, by forgetting the oldest of all first.
class KFrameEdits::KLedger {
public:
    static KLedger& Instance()
    {
        // Frames may outlive every other static object.
        static KLedger* const ledger = new KLedger;
        return *ledger;
    }

    void Add(uint64_t serial, KFrameEdits& owner, size_t size)
    {
        mOwners.emplace(serial, &owner);
        mSize += size;
    }
    void Remove(uint64_t serial, size_t size)
    {
        mOwners.erase(serial);
        mSize -= size;
    }
    void Resize(size_t from, size_t to) { mSize = mSize - from + to; }
    void Trim()
    {
        while (mSize > kMaxSize && !mOwners.empty())
            mOwners.begin()->second->ForgetOldest();
    }

    uint64_t NextSerial() { return ++mLastSerial; }
    size_t GetSize() const { return mSize; }

private:
    /// Each frame's edits are in the order of their serials.
    std::map<uint64_t, KFrameEdits*> mOwners;
    size_t mSize = 0;
    uint64_t mLastSerial = 0;
};

KFrameEdits::~KFrameEdits()
{
    while (!mEdits.empty())
        ForgetOldest();
}

bool KFrameEdits::TakeBack(KFrameData& frame, const Target& target, const std::string& value)
{
    const auto newest =
        std::find_if(mEdits.rbegin(), mEdits.rend(), [&](const Edit& edit) { return edit.target == target; });
    if (newest == mEdits.rend() || newest->valueBefore != value)
        return false;
    // An edit that goes on has had no layout yet, and nothing but its writes can have come after it.
    if (newest->after ? !frame.HasState(*newest->after) : newest != mEdits.rbegin())
        return false;
    frame.RestoreState(*newest->before);
    Forget(std::prev(newest.base()));
    mTakenBack = true;
    return true;
}

void KFrameEdits::Begin(const KFrameData& frame, const Target& target, std::string before)
{
    if (!mEdits.empty()) {
        Edit& newest = mEdits.back();
        // The next write of the same field goes on from where the last one left the frame.
        if (newest.target == target && (!newest.after || frame.HasState(*newest.after))) {
            KLedger::Instance().Resize(newest.size, newest.size - (newest.after ? newest.after->GetSize() : 0));
            newest.size -= newest.after ? newest.after->GetSize() : 0;
            newest.after.reset();
            return;
        }
        // Another field's write that had no layout since ends there.
        if (!newest.after)
            Finish(std::prev(mEdits.end()), frame);
    }
    State state;
    if (!mEdits.empty() && mEdits.back().after && frame.HasState(*mEdits.back().after))
        state = mEdits.back().after;
    else
        state = std::make_shared<const KFrameState>(frame.SaveState());
    // A state that two edits share counts for each of them.
    const size_t size = sizeof(Edit) + before.size() + state->GetSize();
    KLedger& ledger = KLedger::Instance();
    mEdits.push_back({target, std::move(before), std::move(state), nullptr, ledger.NextSerial(), size});
    ledger.Add(mEdits.back().serial, *this, size);
    if (mEdits.size() > kMaxPerFrame)
        ForgetOldest();
    ledger.Trim();
}

void KFrameEdits::End(const KFrameData& frame)
{
    mTakenBack = false;
    for (size_t i = mEdits.size(); i-- > 0;) {
        if (!mEdits[i].after)
            Finish(mEdits.begin() + static_cast<ptrdiff_t>(i), frame);
    }
    KLedger::Instance().Trim();
}

size_t KFrameEdits::GetTotalSize()
{
    return KLedger::Instance().GetSize();
}

void KFrameEdits::Finish(std::deque<Edit>::iterator edit, const KFrameData& frame)
{
    // One that changed nothing has nothing to take back.
    if (frame.HasState(*edit->before))
        return Forget(edit);
    edit->after = std::make_shared<const KFrameState>(frame.SaveState());
    KLedger::Instance().Resize(edit->size, edit->size + edit->after->GetSize());
    edit->size += edit->after->GetSize();
}

void KFrameEdits::Forget(std::deque<Edit>::iterator edit)
{
    KLedger::Instance().Remove(edit->serial, edit->size);
    mEdits.erase(edit);
}
