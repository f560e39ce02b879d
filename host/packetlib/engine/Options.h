#pragma once

// Lists of options, each of a type byte, a length byte and a value.

#include "host/packetlib/engine/Dissector.h"

#include <optional>

namespace NPacketLib {

constexpr Bits kOptionType{0, 8};
constexpr Bits kOptionLength{8, 8};
constexpr size_t kOptionHeadSize = 2;

struct OptionFormat {
    const KFieldTable& head;
    std::span<const Body> bodies;
    /// An option takes `length * lengthUnit + uncounted` bytes.
    size_t lengthUnit = 1;
    size_t uncounted = 0;
    /// The types that are one byte alone: the one that fills gaps, and the one that ends the list.
    std::optional<uint8_t> filler;
    std::optional<uint8_t> terminator;
    bool showsFiller = true;
    /// Is shown each sound option that has a length, with its size.
    void (*notice)(KDissector&, const KGroup& option, size_t size) = nullptr;
};

/// The head of a format: the option as a whole, with its type and length as children.
KFieldTable OptionHead(std::span<const NamedValue> types, Meaning length = Unit("bytes"));

/// Takes the options from the cursor up to `end`, and leaves the cursor after the last one that is shown.
void TakeOptions(KDissector& d, const OptionFormat& format, size_t end);

/// Takes the options that fill the rest of a header, whose length in 32-bit words a field of its fixed part tells.
void TakeHeaderOptions(KDissector& d, const OptionFormat& format, const KGroup& header, Bits wordCount);

} // namespace NPacketLib
