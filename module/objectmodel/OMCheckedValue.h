#pragma once

#include "objectmodel/OMValue.h"

/// Something with a check mark.
class IChecked {
public:
    virtual ~IChecked() = default;

    virtual bool GetChecked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};

/// A value with a check mark beside it.
template <class Value>
class KOMCheckedValue : public Value, public IChecked {
public:
    using Value::Value;

    KRef<KOMValue> Clone() const override { return MakeRef<KOMCheckedValue>(*this); }
    bool GetChecked() const override { return mChecked; }
    void SetChecked(bool checked) override { mChecked = checked; }

private:
    bool mChecked = false;
};
