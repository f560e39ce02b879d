#pragma once

#include "packetbuilder/frames/FrameState.h"
#include "packetbuilder/frames/ProtocolId.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KFrameData;

/// The last edits of one frame, each with the frame as it was before and as the edit and its layout left it.
///
/// The rule: a field's edits in a row, with nothing else in between, lead from the frame before the first to the frame
/// after the last. A write of the value that the field had before one of them, onto the frame exactly as the last left
/// it, makes the frame as it was before that one. The value that such a write replaced, written back onto the frame as
/// that write left it, gives those edits back. That goes first, and the newest such first: each write undoes the last
/// that it can. A write that changed nothing is no edit, but the value that the field has takes it back first: that
/// changes nothing. Else that value takes back no more than the last edit, one that changed the frame but not the
/// field; it gives nothing back, and otherwise changes nothing. So an edit and its reverse give the frame back byte for
/// byte, whatever the layout made of them, and so do edits taken back in the reverse order and a field's former values
/// written back one by one, unless a later write made the field read one of those values again: then that is undone
/// first. Any other write is laid out as it comes.
///
/// The edits are the frame's alone: showing or editing other frames leaves them as they are, a copy starts without
/// any, and they are not saved.
class KFrameEdits {
public:
    /// A field, by its layer's place in the chain, its layer's protocol and its id; or the raw frame's bytes from an
    /// offset on.
    struct Target {
        static constexpr size_t kRawFrame = SIZE_MAX;

        size_t layer;
        ProtocolId protocol;
        uint32_t id;

        bool operator==(const Target&) const = default;
    };

    /// A frame keeps so many, besides the one going on, as many takings back with what they took back, and as many
    /// writes of each field that changed nothing, the oldest going first; but an oldest edit that begins a field's
    /// edits in a row hands its beginning on to the next. All frames' edits together take at most so many bytes once
    /// laid out, the oldest of all going first.
    static constexpr size_t kMaxPerFrame = 8;
    static constexpr size_t kMaxSize = 16 << 20;

    KFrameEdits() = default;
    KFrameEdits(const KFrameEdits&) = delete;
    KFrameEdits& operator=(const KFrameEdits&) = delete;
    ~KFrameEdits();

    /// Before a write of `value` over `current`, each a field's text or the raw bytes. True when the write takes back
    /// edits of the target as the rule has it, gives back those that the last such write took back, or writes the
    /// value that the field has: the frame is then as it was, and the write is done.
    bool TakeBack(KFrameData& frame, const Target& target, const std::string& value, std::string current);
    /// Before any other write of the target, which has the value `before`.
    void Begin(const KFrameData& frame, const Target& target, std::string before);
    /// Once the frame has been laid out after the writes. Each edit begun since ends with the frame as it is now; one
    /// that changed nothing is forgotten.
    void End(const KFrameData& frame);
    /// Whether a write has put the frame back since it was last laid out, so that its layers are to read it afresh.
    bool IsTakenBack() const { return mTakenBack; }
    /// Whether the frame that a write took back was one that no recalculation had settled, so that it is to be
    /// recalculated after it is laid out afresh, as the next recalculation would.
    bool TookBackUnsettled() const { return mTakenBack && !mSettledBack; }

    /// Forgets them all, as after a change of the frame that no write made.
    void Clear();
    size_t GetCount() const { return mEdits.size(); }
    /// Of all frames together.
    static size_t GetTotalSize();

private:
    using State = std::shared_ptr<const KFrameState>;
    /// An edit's entry in the ledger of all frames' edits, which has them in the order of their age.
    using LedgerEntry = std::list<KFrameEdits*>::iterator;

    struct Edit {
        Target target;
        std::string valueBefore;
        State before;
        /// None while the edit goes on.
        State after;
        LedgerEntry entry;
        size_t size;
        /// Whether a recalculation had settled the frame before the edit, and settled it after.
        bool settledBefore = false;
        bool settledAfter = false;
        /// As the record had them before the edit, for when it is taken back.
        std::vector<Target> unchangedBefore;
    };

    class KLedger;
    /// Forgetting the oldest, or those that a write takes back, moves none of the others.
    using Edits = std::list<Edit>;

    /// What a write that took edits back replaced.
    struct Undone {
        Target target;
        /// What the field had: written again, it gives the edits back.
        std::string value;
        /// The frame as the write left it, and as it was before.
        State taken;
        State given;
        Edits edits;
        std::vector<Target> unchanged;
    };

    /// The edit of the target in the run of its edits that ends with the frame as it is, whose value before is that.
    /// The value that the field has now may take back only the last edit of the run, which left it as it was.
    Edits::iterator FindTakenBack(const KFrameData& frame, const Target& target, const std::string& value,
                                  bool lastOnly);
    /// Whether the write of the value gives back the edits that a taking back took back, and did.
    bool GiveBack(KFrameData& frame, const Target& target, const std::string& value);
    void Add(Edit edit);
    /// What the edit holds of the frame before it, in bytes.
    static size_t GetSizeBefore(const Edit& edit);
    /// Once what the edit holds of the frame before it has changed from that size.
    static void Account(Edit& edit, size_t sizeBefore);
    /// Ends an edit that goes on with the frame as it is now.
    void Finish(Edits::iterator edit, const KFrameData& frame, bool settled);
    void Forget(Edits::iterator edit);
    /// Of this frame's edits that are kept, when there are more than it keeps.
    void ForgetOldest();
    /// An edit that the ledger finds the oldest of all; one that was taken back goes with the others taken back.
    void Forget(LedgerEntry entry);
    void ForgetUndone(std::list<Undone>::iterator undone);

    Edits mEdits;
    /// The oldest first, each for as long as the frame may come back to where its write left it.
    std::list<Undone> mUndone;
    /// A target for each of its writes since its newest edit that changed nothing and weren't taken back yet, so that
    /// the value that the field has takes no older edit back.
    /// They go with the frame: each edit keeps them as they were before it, and taking it back gives them back.
    std::vector<Target> mUnchanged;
    bool mTakenBack = false;
    /// Whether the taking back since the last layout kept edits, rather than gave them back.
    bool mKeptJustNow = false;
    bool mSettledBack = false;
    /// Of the frame as the last recalculation that ended no edit left it.
    std::optional<size_t> mLaidOut;
};
