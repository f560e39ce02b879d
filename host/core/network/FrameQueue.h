#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace NHost {

/// Copies of frames in one buffer, each with a tag. Clearing keeps the room, so a queue in steady use allocates
/// nothing.
template <class Tag>
class KFrameQueue {
public:
    bool IsEmpty() const { return mEntries.empty(); }
    size_t ByteCount() const { return mBytes.size(); }

    void Push(const Tag& tag, std::span<const uint8_t> bytes)
    {
        const size_t offset = mBytes.size();
        mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
        mEntries.push_back({tag, offset, bytes.size()});
    }

    /// Calls visit(tag, bytes) for each frame, and empties the queue. The visitor must not push onto this queue.
    template <class Visitor>
    void Drain(Visitor&& visit)
    {
        for (const KEntry& entry : mEntries)
            visit(entry.tag, std::span<const uint8_t>(mBytes).subspan(entry.offset, entry.size));
        Clear();
    }

    void Clear()
    {
        mEntries.clear();
        mBytes.clear();
    }

private:
    struct KEntry {
        Tag tag;
        size_t offset;
        size_t size;
    };

    std::vector<KEntry> mEntries;
    std::vector<uint8_t> mBytes;
};

} // namespace NHost
