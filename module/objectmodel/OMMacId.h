#pragma once

#include "objectmodel/OMValue.h"

#include <array>

/// A MAC address. As a 64-bit number its first byte is the least significant.
class KOMMacId : public KOMValue {
public:
    using Bytes = std::array<uint8_t, 6>;
    /// Where the address comes from, which decides how it is shown.
    enum class Kind { CurrentChannel = 0, Broadcast = 1, Plain = 2, Bracketed = 3 };

    KOMMacId() = default;
    explicit KOMMacId(const Bytes& bytes) : mBytes(bytes) {}

    const Bytes& GetBytes() const { return mBytes; }
    void SetBytes(const Bytes& bytes) { mBytes = bytes; }
    /// 0 out of range.
    uint8_t GetByte(size_t index) const { return index < mBytes.size() ? mBytes[index] : 0; }
    Kind GetKind() const { return mKind; }
    void SetKind(Kind kind) { mKind = kind; }

    KRef<KOMValue> Clone() const override { return MakeRef<KOMMacId>(*this); }
    int64_t GetInt64() const override;
    bool SetInt64(int64_t value) override;
    float GetFloat() const override { return -1; }
    /// "00:1A:2B:3C:4D:5E", between '<' and '>' unless it is a broadcast or a plain one.
    KStringBuffer ToText() const override;
    /// Takes almost any separator, and never fails: bytes that the text leaves out keep their values.
    bool FromText(const char* text) override;

private:
    Bytes mBytes{};
    Kind mKind = Kind::Plain;
};
