#pragma once

#include "objectmodel/OMValue.h"

#include <array>

/// An IPv4 address. As a 32-bit number its first byte is the least significant.
class KOMIPAddressField : public KOMValue {
public:
    using Bytes = std::array<uint8_t, 4>;

    KOMIPAddressField() = default;
    explicit KOMIPAddressField(const Bytes& bytes) : mBytes(bytes) {}

    const Bytes& GetBytes() const { return mBytes; }
    void SetBytes(const Bytes& bytes) { mBytes = bytes; }
    /// 0 out of range.
    uint8_t GetByte(size_t index) const { return index < mBytes.size() ? mBytes[index] : 0; }
    bool SetByte(size_t index, uint8_t byte);

    KRef<KOMValue> Clone() const override { return MakeRef<KOMIPAddressField>(*this); }
    int32_t GetInt() const override;
    bool SetInt(int32_t value) override;
    int64_t GetInt64() const override { return -1; }
    float GetFloat() const override { return -1; }
    /// Spaced like an address control: " 10 .  0 .  0 .  1".
    KStringBuffer ToText() const override;
    /// Takes almost any separator, and never fails: bytes that the text leaves out keep their values.
    bool FromText(const char* text) override;

private:
    Bytes mBytes{};
};
