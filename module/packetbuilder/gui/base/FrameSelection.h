#pragma once

#include <cstdint>
#include <optional>

/// A stretch of a frame, in bytes or in bits.
struct KFrameRange {
    uint32_t first;
    uint32_t count;

    bool operator==(const KFrameRange&) const = default;
};

/// How one pane learns which part of the current frame the user has selected in another.
class KIFrameSelection {
public:
    /// In bytes.
    virtual std::optional<KFrameRange> GetSelection() const = 0;
    /// Only a pane with a caret can tell this.
    virtual std::optional<KFrameRange> GetBitSelection() const { return std::nullopt; }

protected:
    ~KIFrameSelection() = default;
};
