#pragma once

#include "objectmodel/OMData.h"

#include <algorithm>

/// The bytes of an optional field, which outlive its removal from the frame.
struct KFieldData : KOMData {
    /// The frame that the field belongs to. Offsets and counts are in bytes.
    class KIDataAccess {
    public:
        /// These two answer false for no bytes and for an offset beyond the frame.
        virtual bool InsertBytes(size_t offset, std::span<const uint8_t> bytes) = 0;
        virtual bool RemoveBytes(size_t offset, size_t count) = 0;
        /// These two copy the bytes that exist, and answer whether those were all.
        virtual bool GetBytes(size_t offset, std::span<uint8_t> target) const = 0;
        virtual bool SetBytes(size_t offset, std::span<const uint8_t> bytes) = 0;

    protected:
        ~KIDataAccess() = default;
    };

    enum class State { InFrame, Held };

    KFieldData(size_t position, size_t count, State state) : KOMData(count), position(position), state(state) {}

    bool operator==(const KFieldData& other) const
    {
        return position == other.position && state == other.state && std::ranges::equal(GetBytes(), other.GetBytes());
    }

    /// Where the bytes are in the frame, or would be.
    size_t position;
    State state;
};
