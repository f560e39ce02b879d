#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

/// A hex editor's working copy of its owner's bytes, with a mark on each one that the user has changed.
class KHexBytes {
public:
    uint32_t Size() const { return static_cast<uint32_t>(mValues.size()); }
    std::span<const uint8_t> Values() const { return mValues; }
    bool IsModified(uint32_t index) const { return mModified[index]; }
    bool AnyModified() const { return std::ranges::find(mModified, true) != mModified.end(); }

    void Assign(std::span<const uint8_t> values)
    {
        mValues.assign(values.begin(), values.end());
        ClearMarks();
    }

    void AppendZero()
    {
        mValues.push_back(0);
        mModified.push_back(false);
    }

    /// Marks the byte even when it keeps its value.
    void Write(uint32_t index, uint8_t value)
    {
        mValues[index] = value;
        mModified[index] = true;
    }

    void ClearMarks() { mModified.assign(mValues.size(), false); }

private:
    std::vector<uint8_t> mValues;
    std::vector<bool> mModified;
};
