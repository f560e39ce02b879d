#pragma once

// The host's packet library, which builds, lays out and describes packets. Nothing here is counted: a packet lives
// until it is released, its layers as long as it does, and everything else as long as the host.
// A call that fails changes nothing. A missing pointer gives Result::NullArgument.

#include "sdk/packet/Inspection.h"

namespace NIPB {

/// Reads and writes a field's bits, at the place that its FieldInfo names. Lengths and checksums stay as they are.
struct ICoder {
    /// Integer: fails for a value that the field is too narrow for. Raw: takes the leading bytes that the field
    /// needs, and fills with zeros when there are fewer. The request may be null.
    ///
    /// A PSID is read in its form on the wire, with the bits that tell its width (0x8003); a number without them is
    /// brought into that form. NToken::kWsmpTLength is read without those bits, and written with or without.
    virtual Result Write(const FieldInfo* field, const FormatRequest* request, CoderMode mode, uint32_t size,
                         const void* data) = 0;
    /// Integer: fills all `size` bytes and fails for a value that they can't hold; a header or data reads as 0.
    /// Raw: as many of the field's bytes as fit. Text: cut to fit, and always terminated.
    /// `count` gets the number of bytes, without a terminator. It and the request may be null.
    virtual Result Read(const FieldInfo* field, const FormatRequest* request, CoderMode mode, uint32_t size,
                        void* buffer, uint32_t* count) = 0;

protected:
    ~ICoder() = default;
};

struct IProtocol {
    /// The coder that suits the field's kind. Every coder takes every mode.
    virtual Result GetCoder(Token field, ICoder** coder) = 0;

protected:
    ~IProtocol() = default;
};

enum class InspectionDepth : uint32_t { Fields = 2 };

struct ILayer {
    virtual Token GetToken() = 0;
    /// Fails only when the inspector refuses the layer's own token, with the inspector's answer. A wrong checksum
    /// gives a warning here, though it doesn't make the layer list malformed.
    virtual Result Inspect(InspectionDepth depth, IPacketInspector* inspector) = 0;

protected:
    ~ILayer() = default;
};

struct IPacket {
    virtual Result GetLength(uint32_t* length) = 0;
    /// The bytes, which the caller may change. They never move, and have room for the packet's capacity.
    virtual Result GetBuffer(uint8_t** buffer) = 0;
    /// The packet's own list, as the last Parse left it.
    virtual Result GetLayerList(const LayerList** list) = 0;
    /// Growing adds zeros. Fails beyond the capacity.
    virtual Result SetLength(uint32_t length) = 0;
    /// The packet's own record, which the caller may change.
    virtual Result GetOptions(PacketOptions** options) = 0;

protected:
    ~IPacket() = default;
};

/// The `flags` arguments are reserved; pass 0. Only the layer list needs Parse: the other operations look at the
/// bytes as they are at the time. No protocol is listed twice: what IP carries of its own version is data.
struct IPacketLibrary {
    /// The text coder's raw reading ends at the first zero byte.
    virtual Result GetCoder(CoderKind kind, ICoder** coder) = 0;
    /// An empty packet of the link type NToken::kEthernet or NToken::kWlan.
    virtual Result CreatePacket(Token link, uint32_t flags, uint32_t capacity, IPacket** packet) = 0;
    virtual Result ReleasePacket(IPacket* packet) = 0;
    /// Makes the packet a default one of the protocol, with the layers beneath it and any that must follow it.
    /// `carrier` is the protocol directly beneath, or NToken::kNone for the usual one. `added` may be null.
    virtual Result AddLayer(IPacket* packet, Token protocol, Token carrier, ProtocolInfo* added) = 0;
    /// Makes every length field reach to the packet's end (PTP's: at least its header's), and every checksum right.
    virtual Result CompletePacket(IPacket* packet, uint32_t flags) = 0;
    /// Fills the layer list. It changes no byte, and succeeds whatever the bytes are.
    virtual Result Parse(IPacket* packet, Token link, uint32_t flags) = 0;
    virtual Result GetProtocol(IPacket* packet, Token protocol, ProtocolInfo* info) = 0;
    /// LayerNotFound without such a layer, FieldNotFound when the layer doesn't have the field as its bytes are now.
    virtual Result GetField(IPacket* packet, Token protocol, Token field, FieldInfo* info) = 0;
    /// Resizes a layer's data, a PSID or a WSMP-T length to whole bytes, and moves what follows. Data grows by zeros,
    /// and a length below zero is zero. `resized` may be `field` itself, or null.
    virtual Result SetFieldLength(const FieldInfo* field, int32_t bitLength, FieldInfo* resized) = 0;
    /// The right value of a checksum field, as an Integer of `size` bytes. The packet stays as it is.
    virtual Result CalculateValue(const FieldInfo* field, CoderMode mode, uint32_t size, void* value) = 0;

protected:
    ~IPacketLibrary() = default;
};

/// The size of a buffer that holds any field's name.
constexpr uint32_t kFieldNameSize = 1024;

struct IFieldDefinition {
    virtual FieldKind GetKind() const = 0;
    /// kFieldShownWithColons and its like.
    virtual uint32_t GetFlags() const = 0;
    virtual Result GetName(char* buffer, uint32_t size) const = 0;
    /// Hands the named values to the sink, in ascending order. The packet may be null.
    virtual Result EnumerateValues(IPacket* packet, IValueTableDefinition* sink) const = 0;

protected:
    ~IFieldDefinition() = default;
};

struct IProtocolConstants {
    virtual Result GetFieldDefinition(Token field, const IFieldDefinition** definition) = 0;
    /// The Ethernet type that names a protocol. Fails, and leaves `type` alone, for a protocol without one.
    virtual Result GetEtherType(Token protocol, uint16_t* type) = 0;

protected:
    ~IProtocolConstants() = default;
};

} // namespace NIPB
