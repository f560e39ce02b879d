#pragma once

#include "objectmodel/OMValue.h"

/// Something that text can be written to.
class KOMStream {
public:
    /// Takes at most that many characters of the text.
    virtual void Write(size_t length, const char* text) = 0;

protected:
    ~KOMStream() = default;
};

/// A text value. Without storage it is not set, and orders like the empty text.
class KOMString : public KOMValue, public KOMStream {
public:
    KOMString() = default;
    explicit KOMString(KStringBuffer text) : mText(std::move(text)) {}

    const KStringBuffer& Text() const { return mText; }
    KStringBuffer& Text() { return mText; }
    const char* c_str() const { return mText.c_str(); }

    /// A null or empty text changes nothing, unlike with Assign.
    void SetText(const char* text) { mText.SetText(text); }
    void Assign(KStringBuffer text) { mText = std::move(text); }
    void Append(const char* text, size_t count = KStringBuffer::kAll) { mText.Append(text, count); }
    void SetNumber(int32_t number) { mText.SetInt(number); }
    /// Both cut what they format to 1023 characters.
    [[gnu::format(printf, 2, 3)]] void Format(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] void AppendFormat(const char* format, ...);
    void Write(size_t length, const char* text) override { Append(text, length); }

    const char* GetClassName() const override { return "OMString"; }
    void WriteTo(KOMWriter& writer) const override;
    Ordering Compare(const KOMObjectBase* other) const override;

    KRef<KOMValue> Clone() const override { return MakeRef<KOMString>(*this); }
    int32_t GetInt() const override { return mText.ToInt(); }
    bool SetInt(int32_t value) override;
    int64_t GetInt64() const override { return GetInt(); }
    bool SetInt64(int64_t value) override { return SetInt(static_cast<int32_t>(value)); }
    float GetFloat() const override { return static_cast<float>(mText.ToDouble()); }
    bool SetFloat(float value) override;
    KStringBuffer ToText() const override { return mText; }
    bool FromText(const char* text) override;
    bool IsSet() const override { return mText.HasStorage(); }

private:
    KStringBuffer mText;
};
