#pragma once

#include "host/core/network/Frame.h"

#include <array>

namespace NHost {

/// The latest frames. Each keeps the number under which it was recorded, counted from 0.
class KTraceRing final : public KIFrameObserver {
public:
    /// The longest frame that a packet builder takes. Of a longer one, the rest is not kept.
    static constexpr size_t kKeptBytes = 1600;

    struct KEntry {
        KFrame frame;
        size_t wholeLength = 0;
    };

    explicit KTraceRing(size_t capacity) : mSlots(capacity) {}

    uint64_t First() const { return mEnd - std::min<uint64_t>(mEnd, mSlots.size()); }
    uint64_t End() const { return mEnd; }
    /// Null for a frame that has been overwritten, or is yet to come.
    const KEntry* Find(uint64_t number) const;

    void Clear() { mEnd = 0; }
    void OnFrame(const KFrame& frame) override;

private:
    struct KSlot : KEntry {
        std::array<uint8_t, kKeptBytes> bytes;
    };

    std::vector<KSlot> mSlots;
    uint64_t mEnd = 0;
};

} // namespace NHost
