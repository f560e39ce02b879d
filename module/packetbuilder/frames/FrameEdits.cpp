#include "packetbuilder/frames/FrameEdits.h"

#include "packetbuilder/frames/FrameData.h"

#include <algorithm>
#include <iterator>
#include <utility>

/// Keeps all frames' edits together within their size, by forgetting the oldest of all first, and the storage of one
/// state that they have forgotten for the next to be saved.
class KFrameEdits::KLedger {
public:
    static KLedger& Instance()
    {
        // Frames may outlive every other static object.
        static KLedger* const ledger = new KLedger;
        return *ledger;
    }

    /// For the newest edit of all.
    LedgerEntry Add(KFrameEdits& owner, size_t size)
    {
        mSize += size;
        return mOwners.insert(mOwners.end(), &owner);
    }
    void Remove(LedgerEntry entry, size_t size)
    {
        mOwners.erase(entry);
        mSize -= size;
    }
    void Resize(size_t from, size_t to) { mSize = mSize - from + to; }
    void Trim()
    {
        while (mSize > kMaxSize && !mOwners.empty())
            mOwners.front()->Forget(mOwners.begin());
    }

    size_t GetSize() const { return mSize; }

    /// The frame as it is now, in the storage of a state that no edit holds any more where there is one: so an edit
    /// that makes a frame forget its oldest doesn't allocate a frame's buffer again.
    State Save(const KFrameData& frame)
    {
        std::shared_ptr<KFrameState> state = std::move(mSpare);
        if (!state)
            state = std::make_shared<KFrameState>();
        frame.SaveState(*state);
        return state;
    }
    /// Takes over a state that is about to be forgotten, if nothing else holds it.
    void Recycle(State& state)
    {
        if (state.use_count() == 1)
            mSpare = std::const_pointer_cast<KFrameState>(std::move(state));
    }

private:
    /// The owner of each edit, from the oldest on; an edit is added and removed where it is, without a search.
    std::list<KFrameEdits*> mOwners;
    size_t mSize = 0;
    std::shared_ptr<KFrameState> mSpare;
};

KFrameEdits::~KFrameEdits()
{
    Clear();
}

void KFrameEdits::Clear()
{
    mUnchanged.clear();
    mKeptJustNow = false;
    while (!mUndone.empty())
        ForgetUndone(mUndone.begin());
    while (!mEdits.empty())
        Forget(std::prev(mEdits.end()));
}

bool KFrameEdits::TakeBack(KFrameData& frame, const Target& target, const std::string& value, std::string current)
{
    const bool itsOwn = value == current;
    // After a write of the field that changed nothing, the value that it has takes back just that write.
    if (const auto mark = std::ranges::find(mUnchanged, target); itsOwn && mark != mUnchanged.end()) {
        mUnchanged.erase(mark);
        return true;
    }
    // The value that a taking back replaced, written onto the frame as it left it, reverses that write first.
    if (!itsOwn && GiveBack(frame, target, value))
        return true;
    const auto taken = FindTakenBack(frame, target, value, itsOwn);
    // Else the value that the field has changes nothing: written again, a value might be coded otherwise.
    if (taken == mEdits.end())
        return itsOwn;
    // The edits from that one on are kept for the write that gives them back.
    Undone& undone = mUndone.emplace_back(
        Undone{target, std::move(current), taken->before, KLedger::Instance().Save(frame), {}, mUnchanged});
    mUnchanged = taken->unchangedBefore;
    undone.edits.splice(undone.edits.end(), mEdits, taken, mEdits.end());
    frame.RestoreState(*undone.taken);
    mTakenBack = mKeptJustNow = true;
    mSettledBack = undone.edits.front().settledBefore;
    if (mUndone.size() > kMaxPerFrame)
        ForgetUndone(mUndone.begin());
    return true;
}

bool KFrameEdits::GiveBack(KFrameData& frame, const Target& target, const std::string& value)
{
    // The newest first, as any other reverse: the last write that the value and the frame tell is undone.
    const auto found = std::find_if(mUndone.rbegin(), mUndone.rend(), [&](const Undone& undone) {
        return undone.target == target && undone.value == value && frame.HasState(*undone.taken);
    });
    if (found == mUndone.rend())
        return false;
    const auto given = std::prev(found.base());
    frame.RestoreState(*given->given);
    // Taking them back again makes the frame as it is now, with the writes of its fields that changed nothing since.
    Edit& first = given->edits.front();
    const size_t sizeBefore = GetSizeBefore(first);
    first.unchangedBefore = std::exchange(mUnchanged, std::move(given->unchanged));
    Account(first, sizeBefore);
    mSettledBack = given->edits.back().settledAfter;
    mEdits.splice(mEdits.end(), given->edits);
    // What was taken back since belongs to the frame that this leaves.
    for (auto newer = std::next(given); newer != mUndone.end();)
        ForgetUndone(newer++);
    mUndone.erase(given);
    mTakenBack = true;
    return true;
}

void KFrameEdits::Begin(const KFrameData& frame, const Target& target, std::string before)
{
    // A write that had no layout since ends there.
    if (!mEdits.empty() && !mEdits.back().after)
        Finish(std::prev(mEdits.end()), frame, false);
    std::vector<Target> unchanged = mUnchanged;
    State state;
    bool settled = false;
    if (!mEdits.empty() && mEdits.back().after && frame.HasState(*mEdits.back().after)) {
        state = mEdits.back().after;
        settled = mEdits.back().settledAfter;
    } else {
        state = KLedger::Instance().Save(frame);
    }
    settled = settled || (mLaidOut && *mLaidOut == frame.GetFingerprint());
    Add({target, std::move(before), std::move(state), nullptr, {}, 0, settled, false, std::move(unchanged)});
}

void KFrameEdits::End(const KFrameData& frame)
{
    // The layout after a taking back may have settled a frame that no recalculation had settled before.
    const bool kept = std::exchange(mKeptJustNow, false);
    if (std::exchange(mTakenBack, false) && kept && !mUndone.empty() && !frame.HasState(*mUndone.back().taken))
        mUndone.back().taken = KLedger::Instance().Save(frame);
    // The frame as a recalculation left it is settled, whether an edit keeps it or not.
    mLaidOut = frame.GetFingerprint();
    if (!mEdits.empty() && !mEdits.back().after)
        Finish(std::prev(mEdits.end()), frame, true);
    KLedger::Instance().Trim();
}

size_t KFrameEdits::GetTotalSize()
{
    return KLedger::Instance().GetSize();
}

KFrameEdits::Edits::iterator KFrameEdits::FindTakenBack(const KFrameData& frame, const Target& target,
                                                        const std::string& value, bool lastOnly)
{
    // The run ends with the target's newest edit. One that goes on has had nothing after it but its own writes.
    const auto newest =
        std::find_if(mEdits.rbegin(), mEdits.rend(), [&](const Edit& edit) { return edit.target == target; });
    if (newest == mEdits.rend() || (newest->after ? !frame.HasState(*newest->after) : newest != mEdits.rbegin()))
        return mEdits.end();
    // Each edit of the run began on the frame exactly as the one before it left it.
    for (auto edit = std::prev(newest.base());; --edit) {
        if (edit->valueBefore == value)
            return edit;
        if (lastOnly || edit == mEdits.begin())
            return mEdits.end();
        const auto before = std::prev(edit);
        if (before->target != target || before->after != edit->before)
            return mEdits.end();
    }
}

void KFrameEdits::Add(Edit edit)
{
    edit.size = sizeof(Edit) + GetSizeBefore(edit);
    mEdits.push_back(std::move(edit));
    mEdits.back().entry = KLedger::Instance().Add(*this, mEdits.back().size);
}

size_t KFrameEdits::GetSizeBefore(const Edit& edit)
{
    return edit.valueBefore.size() + edit.before->GetSize() + edit.unchangedBefore.size() * sizeof(Target);
}

void KFrameEdits::Finish(Edits::iterator edit, const KFrameData& frame, bool settled)
{
    // One that changed nothing has nothing to take back.
    if (frame.HasState(*edit->before)) {
        // Each field keeps so many of its own, the oldest going first.
        if (std::ranges::count(mUnchanged, edit->target) == kMaxPerFrame)
            mUnchanged.erase(std::ranges::find(mUnchanged, edit->target));
        mUnchanged.push_back(edit->target);
        return Forget(edit);
    }
    // One that changed it comes after them all.
    std::erase(mUnchanged, edit->target);
    edit->settledAfter = settled;
    edit->after = KLedger::Instance().Save(frame);
    KLedger::Instance().Resize(edit->size, edit->size + edit->after->GetSize());
    edit->size += edit->after->GetSize();
    // Only an edit that is kept pushes the oldest out.
    if (mEdits.size() > kMaxPerFrame)
        ForgetOldest();
}

void KFrameEdits::ForgetOldest()
{
    const auto oldest = mEdits.begin();
    // One that begins a field's edits in a row hands its beginning on to the next, so that the run still leads from it.
    if (const auto next = std::next(oldest); next->target == oldest->target && next->before == oldest->after) {
        const size_t sizeBefore = GetSizeBefore(*next);
        std::swap(next->valueBefore, oldest->valueBefore);
        std::swap(next->before, oldest->before);
        std::swap(next->unchangedBefore, oldest->unchangedBefore);
        next->settledBefore = oldest->settledBefore;
        Account(*next, sizeBefore);
    }
    Forget(oldest);
}

void KFrameEdits::Account(Edit& edit, size_t sizeBefore)
{
    const size_t size = edit.size - sizeBefore + GetSizeBefore(edit);
    KLedger::Instance().Resize(edit.size, size);
    edit.size = size;
}

void KFrameEdits::Forget(Edits::iterator edit)
{
    KLedger& ledger = KLedger::Instance();
    ledger.Remove(edit->entry, edit->size);
    ledger.Recycle(edit->before);
    ledger.Recycle(edit->after);
    mEdits.erase(edit);
}

void KFrameEdits::Forget(LedgerEntry entry)
{
    const auto edit = std::ranges::find(mEdits, entry, &Edit::entry);
    if (edit != mEdits.end())
        return Forget(edit);
    const auto holder = std::ranges::find_if(mUndone, [&](const Undone& undone) {
        return std::ranges::find(undone.edits, entry, &Edit::entry) != undone.edits.end();
    });
    if (holder != mUndone.end())
        ForgetUndone(holder);
}

void KFrameEdits::ForgetUndone(std::list<Undone>::iterator undone)
{
    for (const Edit& edit : undone->edits)
        KLedger::Instance().Remove(edit.entry, edit.size);
    mUndone.erase(undone);
}
