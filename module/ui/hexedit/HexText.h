#pragma once

// Bytes as a hex editor shows and copies them, and the text that it takes from the clipboard.

#include "ui/hexedit/HexPosition.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// How pasted text is read when it could be either: all its numbers have one or two digits, and no letter is in it.
enum class PasteMode { Decimal, Hex };

/// What a paste types at the caret.
struct KHexInput {
    std::vector<uint8_t> values;
    /// The values are single hex digits and not whole bytes.
    bool areDigits = false;

    bool operator==(const KHexInput&) const = default;
};

/// "41 00 7A " for the hex column, "A.z" for the character column.
std::string FormatBytes(std::span<const uint8_t> bytes, HexColumn column);

/// The same, with a line break between the lines.
std::string FormatLines(std::span<const uint8_t> bytes, HexColumn column, size_t bytesPerLine);

/// Reads hex digits or decimal numbers between blanks and line breaks. Any other character, or half a byte, gives no
/// values at all.
KHexInput ParseNumbers(std::string_view text, PasteMode mode);
