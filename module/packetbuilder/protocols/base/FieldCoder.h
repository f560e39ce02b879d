#pragma once

#include "objectmodel/OMValue.h"
#include "sdk/packet/PacketLibrary.h"

/// Reads and writes one field of a host packet through the library's coders. What fails changes nothing.
class KFieldCoder {
public:
    KFieldCoder(NIPB::IPacketLibrary& library, const NIPB::FieldInfo& field) : mLibrary(library), mField(field) {}

    std::optional<uint64_t> ReadNumber() const;
    /// Plain, or as what the value means.
    std::optional<KStringBuffer> ReadText(bool interpreted) const;
    /// In the form that the value's class asks for.
    bool Read(KOMValue& value) const;

    /// A number that the field is too narrow for is clamped, here and in a value.
    bool WriteNumber(uint64_t number) const;
    bool WriteBytes(NIPB::CoderMode mode, std::span<const uint8_t> bytes) const;
    bool Write(KOMValue& value) const;

private:
    NIPB::ICoder* GetOwnCoder() const;
    NIPB::ICoder* GetCoder(NIPB::CoderKind kind) const;
    size_t GetByteCount() const { return (mField.bitLength + 7) / 8; }
    bool ReadWith(NIPB::ICoder* coder, NIPB::CoderMode mode, void* buffer, size_t size,
                  const NIPB::FormatRequest* request = nullptr) const;
    bool WriteWith(NIPB::ICoder* coder, NIPB::CoderMode mode, const void* data, size_t size) const;
    bool WriteRaw(std::span<const uint8_t> bytes) const;
    template <class Address>
    bool ReadAddress(Address& address) const;

    NIPB::IPacketLibrary& mLibrary;
    NIPB::FieldInfo mField;
};
