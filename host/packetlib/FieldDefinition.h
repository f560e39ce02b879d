#pragma once

#include "host/packetlib/engine/Field.h"
#include "sdk/packet/PacketLibrary.h"

namespace NPacketLib {

/// A row of a protocol's table, or a protocol's header or data, as callers see it.
class KFieldDefinition final : public NIPB::IFieldDefinition {
public:
    explicit KFieldDefinition(const Field& field) : mField(field) {}

    /// Null for a token that names no field.
    static const KFieldDefinition* Find(Token token);

    const Field& GetField() const { return mField; }

    NIPB::FieldKind GetKind() const override;
    uint32_t GetFlags() const override;
    NIPB::Result GetName(char* buffer, uint32_t size) const override;
    NIPB::Result EnumerateValues(NIPB::IPacket* packet, NIPB::IValueTableDefinition* sink) const override;

private:
    Field mField;
};

} // namespace NPacketLib
