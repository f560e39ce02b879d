#pragma once

#include "packetbuilder/protocols/base/GenericProtocolManager.h"

/// A header of WAVE short messages, in which some numbers take as many bytes as their value needs. When the header
/// grows or shrinks, the payload moves with its end.
class KWaveProtocol : public KGenericProtocolManager {
protected:
    /// Refuses a number that no width of its field can hold.
    bool WriteValue(FieldId token, KOMValue& value) override;

    using KGenericProtocolManager::KGenericProtocolManager;

    /// Reads the resized header, whose fields have their bytes now, and lets the enclosing layers hold it with a
    /// payload of that length.
    void KeepPayloadLength(uint32_t length);
};

/// Version 2, with its chain of up to three control bytes.
class KProtocolWSMP : public KWaveProtocol {
public:
    explicit KProtocolWSMP(KIProtocolContext& context) : KWaveProtocol(context, ProtocolId::Wsmp) {}

protected:
    /// The element id and the more-bits bring the next control byte in, or take the following ones out.
    bool WriteValue(FieldId token, KOMValue& value) override;

private:
    size_t CountControlBytes() const;
    void AddControlBytes(size_t chainOffset, size_t first);
    void DropControlBytes(size_t chainOffset, size_t first, size_t count);
};

class KProtocolWSMPT : public KWaveProtocol {
public:
    explicit KProtocolWSMPT(KIProtocolContext& context) : KWaveProtocol(context, ProtocolId::WsmpT) {}
};
