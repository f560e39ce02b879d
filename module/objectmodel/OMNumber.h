#pragma once

#include "objectmodel/OMValue.h"

/// A number that keeps its kind: whatever is set is converted to that. One without a kind takes Float from SetFloat
/// and Int32 from every other setter.
class KOMNumber : public KOMValue {
public:
    enum class Kind { None, Int32, Float, UInt64 };

    KOMNumber() = default;
    explicit KOMNumber(int32_t value) : mKind(Kind::Int32), mInteger(value) {}
    explicit KOMNumber(uint64_t value) : mKind(Kind::UInt64), mInteger(static_cast<int64_t>(value)) {}
    /// Zero of that kind.
    explicit KOMNumber(Kind kind) : mKind(kind) {}

    Kind GetKind() const { return mKind; }
    /// Does nothing from or to Kind::None.
    void ConvertKind(Kind kind);

    Ordering Compare(const KOMObjectBase* other) const override;

    KRef<KOMValue> Clone() const override { return MakeRef<KOMNumber>(*this); }
    int32_t GetInt() const override;
    bool SetInt(int32_t value) override;
    int64_t GetInt64() const override;
    bool SetInt64(int64_t value) override;
    float GetFloat() const override;
    bool SetFloat(float value) override;
    KStringBuffer ToText() const override;
    bool FromText(const char* text) override;
    bool IsSet() const override { return mKind != Kind::None; }

private:
    Kind mKind = Kind::None;
    /// Sign-extended for Kind::Int32.
    int64_t mInteger = 0;
    float mFloat = 0;
};
