#pragma once

// The tables from which KTableProtocol decodes a header.

#include "packetbuilder/protocols/base/Protocol.h"

struct KNamedValue {
    uint32_t value;
    const char* text;
};

/// What a field is to its layer, and so how it is shown and checked.
enum class FieldRole {
    Number,
    /// A number with a drop list.
    Choice,
    Bits,
    Address,
    /// A Choice of which only the first entry is right.
    Version,
    /// The header's length in 32-bit words.
    HeaderWords,
    /// Of the header and the payload, in bytes.
    Length,
    Checksum,
    /// One word of the options.
    Option,
};

struct KHeaderField {
    FieldRole role;
    KFieldPlace place;
    const char* name;
    const char* description;
    std::span<const KNamedValue> dropList = {};
    std::span<const KNamedValue> interpretations = {};
    std::span<const KHeaderField> children = {};
    /// Where a child's bits are in those of its parent.
    uint32_t offset = 0;
};

/// A child whose bits begin at that offset.
constexpr KHeaderField Part(uint32_t offset, KHeaderField field)
{
    field.offset = offset;
    return field;
}

struct KHeaderFormat {
    ProtocolId protocol;
    ChecksumKind checksum;
    /// Without options, in bytes.
    uint32_t fixedLength;
    /// The top-level fields, in the order in which they are shown.
    std::span<const KHeaderField> fields;
    /// The first option word's id; the others follow it.
    FieldId firstOption = kNoField;
    /// A checksum of 0 says that the sender has calculated none.
    bool checksumIsOptional = false;
    /// What the interpretations of the HeaderWords and the Checksum field start with.
    const char* wordsCaption = nullptr;
    const char* checksumCaption = nullptr;
    /// The complaint about a Length beyond the available bytes, which it gets as a number.
    const char* tooLongFormat = nullptr;
};
