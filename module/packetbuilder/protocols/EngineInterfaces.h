#pragma once

// The faces that the protocol engine shows to the sections of the frame information view.

#include "packetbuilder/protocols/base/Protocol.h"

/// The engine's protocols, and those of them that are the layers of the current frame. What isn't there is null.
class KIProtocolSource {
public:
    virtual size_t GetProtocolCount() const = 0;
    /// By ascending layer code, and then by id.
    virtual KProtocol* GetProtocol(size_t index) const = 0;
    virtual size_t GetLayerCount() const = 0;
    /// The layer whose header holds that bit of the frame.
    virtual KProtocol* GetLayerAt(uint32_t bit) const = 0;
    /// The link layer is the first.
    virtual KProtocol* GetLayer(size_t index) const = 0;

protected:
    ~KIProtocolSource() = default;
};

/// What follows the last header of the current frame. Lengths and offsets are in bytes.
class KIPayloadControl {
public:
    /// A copy; null without a frame.
    virtual KRef<KOMData> GetPayload() const = 0;
    /// Takes as many of the bytes as the payload can be resized to. Answers its length, or -1 without a frame.
    virtual int32_t SetPayload(std::span<const uint8_t> bytes) = 0;
    virtual uint32_t GetPayloadLength() const = 0;
    /// The most that SetPayloadLength can give.
    virtual uint32_t GetPayloadLimit() const = 0;
    /// Answers like KProtocol::SetPayloadLength; with kNoRoom the payload has grown to its limit.
    virtual int32_t SetPayloadLength(uint32_t length) = 0;
    virtual uint32_t GetPayloadOffset() const = 0;
    /// Whether the length fields would follow a change of the payload's length.
    virtual bool IsPayloadLengthAutomatic() const = 0;

protected:
    ~KIPayloadControl() = default;
};

class KIProtocolEngine {
public:
    virtual KIProtocolSource& GetProtocolSource() = 0;
    virtual KIPayloadControl& GetPayloadControl() = 0;
    /// The bit at which the last header ends; none without a frame.
    virtual std::optional<uint32_t> GetHeaderEnd() const = 0;

protected:
    ~KIProtocolEngine() = default;
};
