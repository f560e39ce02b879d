#pragma once

#include "objectmodel/OMValue.h"

/// A range of bits inside a wider field, shown as a pattern such as "..10 1...".
class KOMBitField : public KOMValue {
public:
    class KIDelegate {
    public:
        /// The text is the field's own, at this moment the decimal number that was set or the text that was entered
        /// (without dots). The delegate may replace an entered text by the one that is to be read in its place.
        virtual void OnBitFieldChanged(KOMBitField& field, KStringBuffer& text) = 0;

    protected:
        ~KIDelegate() = default;
    };

    /// The delegate must outlive the field and its copies.
    explicit KOMBitField(KIDelegate* delegate = nullptr) : mDelegate(delegate) {}

    void SetDelegate(KIDelegate* delegate) { mDelegate = delegate; }
    /// In bits, the offset from the left. The pattern follows when the value is next set.
    void SetLayout(int length, int totalWidth, int offset);
    int GetBitLength() const { return mLength; }

    KRef<KOMValue> Clone() const override { return MakeRef<KOMBitField>(*this); }
    int32_t GetInt() const override { return static_cast<int32_t>(mValue); }
    bool SetInt(int32_t value) override;
    int64_t GetInt64() const override { return -1; }
    float GetFloat() const override { return -1; }
    KStringBuffer ToText() const override { return mText; }
    /// A pattern, binary digits, or else a number. False while the field has no length.
    bool FromText(const char* text) override;

private:
    void TellDelegate();
    std::string Digits() const;
    void SetPattern(std::string_view pattern);

    KIDelegate* mDelegate;
    uint32_t mValue = 0;
    int mLength = -1;
    int mTotalWidth = -1;
    int mOffset = -1;
    KStringBuffer mText;
};
