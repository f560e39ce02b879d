#pragma once

#include "packetbuilder/protocols/base/EntryDescDataList.h"
#include "tests/packetbuilder/protocols/support/Workbench.h"

#include <functional>
#include <map>

/// A field of a laid-out frame, found again after every layout by its layer's place in the chain and its ids.
struct KFieldPath {
    size_t layer;
    ProtocolId protocol;
    /// From the top-level field down to the one meant.
    std::vector<FieldId> ids;
};

/// How a frame came back after a field was written with another value and then with its own again.
enum class KRoundTrip {
    Same,
    /// The frame is as long as it was, but not the same.
    Changed,
    Shorter,
    Longer,
    /// The frame came back with zeros at its end: the least length that the longer header brought is kept.
    Padded,
    /// The frame came back but for the field's own bytes, which now hold the usual form of its value.
    Reencoded,
    /// The field read another value after the first write: automatic calculation worked it out, or it was clamped.
    Overwritten,
    /// The first write left no such field to write back into.
    Gone,
};

const char* GetRoundTripName(KRoundTrip outcome);

/// Writes numbers into fields as the field outline does, with a recalculation after each write.
class KRoundTripper {
public:
    explicit KRoundTripper(KWorkbench& bench) : mBench(bench) {}

    /// The frame as its first recalculation leaves it, which is where every round trip starts.
    void Settle(std::span<const uint8_t> bytes);
    /// The visible bytes of the current frame.
    Bytes VisibleBytes() const;

    /// The numeric fields of the current frame that the user may write, children included.
    std::vector<KFieldPath> ListNumericFields();
    /// Another value for each of: one more, 0, the greatest, the old one with every other bit flipped.
    std::vector<uint64_t> OtherValues(const KFieldPath& path);

    /// Writes and recalculates; false when the frame has no such field.
    bool Write(const KFieldPath& path, uint64_t value);
    std::optional<uint64_t> Read(const KFieldPath& path);

    /// From the settled frame of these bytes: writes the value, recalculates, writes the old value back, recalculates.
    KRoundTrip Run(std::span<const uint8_t> bytes, const KFieldPath& path, uint64_t value);
    /// The same on the current frame, which is left as the round trip made it. With `selectAgain` the frame is selected
    /// again between the writes, as when another frame is looked at in between.
    KRoundTrip Run(const KFieldPath& path, uint64_t value, bool selectAgain = false);
    /// Whether the last round trip, which came back so, kept the rule: an edit of the headers alone and its reverse
    /// give the frame back.
    bool KeptTheRule(const KFieldPath& path, KRoundTrip outcome) const;

    /// A field of the current frame by the names from a top-level field down; nothing when there is none.
    std::optional<KFieldPath> FindField(ProtocolId protocol, std::initializer_list<std::string_view> names);

    /// Every round trip of every numeric field of the settled frame of these bytes.
    void RunAll(std::span<const uint8_t> bytes,
                const std::function<void(const KFieldPath&, uint64_t, KRoundTrip)>& report);

private:
    KEntryDescData* Find(const KFieldPath& path);
    /// The bit lengths of the top-level fields of the path's layer.
    std::map<FieldId, uint32_t> GetFieldSizes(const KFieldPath& path);
    static bool Resizes(const std::map<FieldId, uint32_t>& before, const std::map<FieldId, uint32_t>& after);

    KWorkbench& mBench;
    std::map<ProtocolId, KEntryDescDataList> mLists;
    /// Whether the first write of the last round trip left the frame its layers, the payload's length and what trails
    /// the payload, the header's fields their sizes, and a layer whose header kept its length what it holds.
    bool mEditedTheHeadersAlone = true;
};
