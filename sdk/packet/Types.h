#pragma once

// The codes and records of the packet library's interfaces.

#include "sdk/packet/Tokens.h"

#include <cstddef>
#include <span>

namespace NIPB {

struct ILayer;
struct IPacket;
struct IProtocol;

enum class Result : uint32_t {
    Ok = 0,
    Failure = 460100,
    NoPacket = 460101,
    NullArgument = 460103,
    LayerNotFound = 460106,
    FieldNotFound = 460108,
};

enum class FieldKind : uint32_t {
    Bytes = 0,
    Number = 1,   ///< Up to 64 bits.
    BitField = 2, ///< Up to 32 bits.
    Text = 3,
    Mac = 4,
    IPv4 = 5,
    IPv6 = 6,
    Header = 7, ///< A layer's whole header; not shown.
    Data = 8,   ///< What follows the header; not shown.
};

/// Bits of IFieldDefinition::GetFlags.
constexpr uint32_t kFieldShownWithColons = 0x1;
constexpr uint32_t kFieldIsChecksum = 0x4;
constexpr uint32_t kFieldShownWithDashes = 0x8;

enum class CoderKind : uint32_t { Raw = 1, Text = 37 };

/// What the buffer of a coder's call holds.
enum class CoderMode : uint32_t {
    Text = 1,         ///< Zero-terminated text; for reading only.
    ShortInteger = 3, ///< The same as Integer.
    Integer = 4,      ///< An unsigned number of 1, 2, 4 or 8 bytes, in the machine's byte order.
    Raw = 5,          ///< Bytes as they are on the wire.
};

/// What the texts that an inspection hands to a formatter are.
enum class TextMode : uint32_t { None = 0, Label = 1, Value = 3, Warning = 5 };

/// How a coder turns a value into text.
struct FormatRequest {
    uint32_t size = sizeof(FormatRequest);
    uint32_t radix = 10; ///< 10 or 16.
    /// Non-zero asks for what the value means ("UDP", "20 bytes"); a value that means no more gives the plain text.
    uint32_t interpreted = 0;
};

/// Where a field lay when it was looked up. It is void once its packet is released, so ask again rather than keep it.
struct FieldInfo {
    Token token = NToken::kNone;
    uint32_t layerIndex = 0;
    IProtocol* protocol = nullptr;
    IPacket* packet = nullptr;
    uint32_t bitOffset = 0; ///< From the packet's first bit.
    uint32_t bitLength = 0;
};

struct ProtocolInfo {
    Token token = NToken::kNone;
    IProtocol* protocol = nullptr;
};

/// Bits of PacketOptions::flags. The library keeps them for the packet's owner; they don't change what it does.
constexpr uint32_t kPacketHeld = 0x1;
constexpr uint32_t kPacketEditable = 0x2;

struct PacketOptions {
    uint32_t size = sizeof(PacketOptions);
    uint32_t flags = 0;
};

struct LayerListEntry {
    Token token = NToken::kNone;
    ILayer* layer = nullptr;
    uint64_t reserved[2] = {};
    uint32_t bitOffset = 0; ///< Of the header, from the packet's first bit.
    uint32_t bitLength = 0; ///< Of the header alone.
};

constexpr size_t kMaxLayers = 12;
/// Bit of LayerList::flags: a listed header contradicts itself or an outer length field.
constexpr uint8_t kLayerMalformed = 0x1;

/// A packet's layers, the link layer first. A header that the packet's end cuts short is not among them.
struct LayerList {
    uint8_t reserved = 0;
    uint8_t count = 0;
    uint8_t flags = 0;
    LayerListEntry entries[kMaxLayers];

    std::span<const LayerListEntry> Entries() const { return {entries, count}; }
    bool IsMalformed() const { return (flags & kLayerMalformed) != 0; }
};

enum class ValueNotation : uint32_t { Hexadecimal = 1, Decimal = 2 };

/// One named value of a field.
struct ValueRecord {
    const char* label = nullptr;
    ValueNotation notation = ValueNotation::Decimal;
    uint32_t size = 0;     ///< 1, 2 or 4 bytes.
    uint8_t value[4] = {}; ///< The lowest byte first.
};

static_assert(offsetof(FieldInfo, protocol) == 8 && offsetof(FieldInfo, bitOffset) == 24 && sizeof(FieldInfo) == 32);
static_assert(offsetof(LayerListEntry, bitOffset) == 32 && sizeof(LayerListEntry) == 40);
static_assert(offsetof(LayerList, entries) == 8);

} // namespace NIPB
