#pragma once

#include "objectmodel/OMValue.h"

/// A truth value, written "True" or "False".
class KOMBool : public KOMValue {
public:
    explicit KOMBool(bool value = false) : mValue(value) {}

    /// Always succeeds.
    bool SetValue(bool value);

    Ordering Compare(const KOMObjectBase* other) const override;

    KRef<KOMValue> Clone() const override { return MakeRef<KOMBool>(*this); }
    int32_t GetInt() const override { return mValue; }
    bool SetInt(int32_t value) override { return SetValue(value != 0); }
    int64_t GetInt64() const override { return mValue; }
    bool SetInt64(int64_t value) override { return SetValue(value != 0); }
    float GetFloat() const override { return mValue; }
    bool SetFloat(float value) override { return SetValue(value > 0); }
    KStringBuffer ToText() const override { return mValue ? "True" : "False"; }
    /// Takes 0 and 1, true and false, yes and no.
    bool FromText(const char* text) override;
    bool IsSet() const override { return true; }

private:
    bool mValue;
};
