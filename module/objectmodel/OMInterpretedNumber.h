#pragma once

#include "objectmodel/OMNumber.h"

/// A 32-bit number that is shown as the text which its owner gives it.
class KOMInterpretedNumber : public KOMNumber {
public:
    class KIDelegate {
    public:
        virtual KStringBuffer GetText(int32_t number) = 0;

    protected:
        ~KIDelegate() = default;
    };

    /// The delegate must outlive the number and its clones. Without one there is no text.
    explicit KOMInterpretedNumber(KIDelegate* delegate, int32_t value = 0) : KOMNumber(value), mDelegate(delegate) {}

    KRef<KOMValue> Clone() const override { return MakeRef<KOMInterpretedNumber>(*this); }
    KStringBuffer ToText() const override { return mDelegate ? mDelegate->GetText(GetInt()) : KStringBuffer(); }

private:
    KIDelegate* mDelegate;
};
