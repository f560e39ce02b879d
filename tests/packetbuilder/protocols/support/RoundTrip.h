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

    bool operator==(const KFieldPath&) const = default;
};

/// How a frame came back after fields were written with other values and then with their own again.
enum class KRoundTrip {
    Same,
    /// The frame is as long as it was, but not the same.
    Changed,
    Shorter,
    Longer,
    /// Longer, with zeros at its end.
    Padded,
    /// A write left no such field to write back into.
    Gone,
};

const char* GetRoundTripName(KRoundTrip outcome);

/// Writes numbers into fields as the field outline does, with a recalculation after each write.
class KRoundTripper {
public:
    explicit KRoundTripper(KWorkbench& bench) : mBench(bench) {}

    /// Whether the frame came back byte for byte, wherever there was a field to write back.
    static bool GaveTheFrameBack(KRoundTrip outcome)
    {
        return outcome == KRoundTrip::Same || outcome == KRoundTrip::Gone;
    }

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
    /// A, B, B back, A back: edits undone in the reverse order, perhaps with the frame selected again at each step.
    /// Where B leaves the field of A reading A's old value, A back reverses B back, and gives the frame back as B left
    /// it.
    KRoundTrip RunInReverse(const KFieldPath& a, uint64_t aValue, const KFieldPath& b, uint64_t bValue,
                            bool selectAgain = false);
    /// The round trip of a field with another frame of these bytes shown in between, its same field written with the
    /// value and back.
    KRoundTrip RunBeside(std::span<const uint8_t> other, const KFieldPath& path, uint64_t value);

    /// A field of the current frame by the names from a top-level field down; nothing when there is none.
    std::optional<KFieldPath> FindField(ProtocolId protocol, std::initializer_list<std::string_view> names);

    /// Every round trip of every numeric field of the settled frame of these bytes.
    void RunAll(std::span<const uint8_t> bytes,
                const std::function<void(const KFieldPath&, uint64_t, KRoundTrip)>& report);

private:
    KEntryDescData* Find(const KFieldPath& path);
    /// How the current frame compares with its bytes before.
    KRoundTrip CompareWith(const Bytes& before) const;
    void SelectAgain();

    KWorkbench& mBench;
    std::map<ProtocolId, KEntryDescDataList> mLists;
};
