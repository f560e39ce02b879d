#pragma once

#include "sdk/packet/PacketLibrary.h"

#include <memory>
#include <optional>

/// Owns a packet of the host's packet library, with room for any frame. One that couldn't be made is false, and all
/// its operations fail.
class KHostPacket {
public:
    KHostPacket() = default;
    KHostPacket(NIPB::IPacketLibrary* library, NIPB::Token link);

    explicit operator bool() const { return mPacket != nullptr; }
    NIPB::IPacket* Get() const { return mPacket.get(); }
    NIPB::IPacketLibrary* GetLibrary() const { return mPacket.get_deleter().library; }

    void AddOptions(uint32_t flags);
    std::span<const uint8_t> GetBytes() const;
    bool SetBytes(std::span<const uint8_t> bytes);
    /// Grows by zeros.
    bool SetLength(size_t length);
    /// Makes it a default packet of the protocol, at least as long as its headers and else of that length.
    bool BuildDefault(NIPB::Token protocol, NIPB::Token carrier, size_t length);

    /// The layers of the bytes as they are now; the list is the packet's own.
    const NIPB::LayerList* Parse();
    std::optional<NIPB::FieldInfo> GetField(NIPB::Token protocol, NIPB::Token field) const;
    /// Moves what follows the field.
    bool ResizeField(NIPB::FieldInfo& field, uint32_t byteCount);
    /// The right value of a checksum field.
    std::optional<uint16_t> CalculateChecksum(const NIPB::FieldInfo& field) const;

private:
    struct Releaser {
        void operator()(NIPB::IPacket* packet) const { library->ReleasePacket(packet); }
        NIPB::IPacketLibrary* library;
    };

    std::unique_ptr<NIPB::IPacket, Releaser> mPacket{nullptr, Releaser{nullptr}};
    NIPB::Token mLink = NIPB::NToken::kNone;
};
