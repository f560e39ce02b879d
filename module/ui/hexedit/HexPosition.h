#pragma once

#include <cstdint>

/// Where a hex editor's caret and selection show.
enum class HexColumn {
    None,
    Hex,
    Text,
    /// The owner has selected a range, which both columns highlight.
    Both,
};

/// The part of a byte that the caret stands on, or that a typed value replaces.
enum class BytePart { Whole, HighDigit, LowDigit };

/// A place for the caret.
struct KHexPosition {
    uint32_t index;
    BytePart digit;
    HexColumn column;

    bool operator==(const KHexPosition&) const = default;
};

/// A range of bytes or bits, both ends included.
struct KHexRange {
    uint32_t first;
    uint32_t last;

    bool Contains(uint32_t index) const { return first <= index && index <= last; }
    bool operator==(const KHexRange&) const = default;
};
