#pragma once

#include "host/packetlib/PacketLibrary.h"

#include <memory>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

/// Reads pairs of hexadecimal digits, and skips blanks and colons.
Bytes FromHex(std::string_view text);

/// What an inspection tells of a field.
struct InspectedField {
    NIPB::FieldInfo info;
    NIPB::FieldKind kind = NIPB::FieldKind::Bytes;
    size_t depth = 0; ///< 0 for a field at the top.
    std::string label;
    std::string text;
    std::string meaning;
    std::string warning;
};

/// A packet of the library, used through its interfaces only. What must not fail throws.
class KTestPacket {
public:
    static constexpr uint32_t kCapacity = 1600;

    KTestPacket(NIPB::Token link, std::span<const uint8_t> bytes, uint32_t capacity = kCapacity);
    /// A default packet, made as the packet builder makes it.
    static KTestPacket Default(NIPB::Token link, NIPB::Token protocol, int length, NIPB::Token carrier = 0);

    NIPB::IPacket* Get() const { return mPacket.get(); }
    Bytes GetBytes() const;
    const NIPB::LayerList& Parse() const;
    std::vector<NIPB::Token> Layers() const;
    void Complete();

    /// The fields of a layer in the order of their visits, its header first and its data last.
    std::vector<InspectedField> Inspect(NIPB::Token protocol) const;
    /// "Type#2" is the second field with the label "Type".
    InspectedField Find(NIPB::Token protocol, std::string_view label) const;
    NIPB::FieldInfo Field(NIPB::Token protocol, NIPB::Token field) const;
    /// The warnings of all layers, each after its field's label.
    std::string Warnings() const;

private:
    struct Release {
        void operator()(NIPB::IPacket* packet) const { NPacketLib::PacketLibrary().ReleasePacket(packet); }
    };

    NIPB::Token mLink;
    std::unique_ptr<NIPB::IPacket, Release> mPacket;
};

NIPB::ICoder& CoderOf(const NIPB::FieldInfo& field);
uint64_t ReadNumber(const NIPB::FieldInfo& field);
NIPB::Result WriteNumber(const NIPB::FieldInfo& field, uint64_t value);
NIPB::Result WriteBytes(const NIPB::FieldInfo& field, std::span<const uint8_t> bytes);
