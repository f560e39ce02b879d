#pragma once

#include "objectmodel/OMFormatter.h"

/// Shows numbers in decimal or hexadecimal. Text values stay as they are.
class KOMHexDecFormatter : public KOMFormatter {
public:
    /// Prefix and suffix apply to hexadecimal only, and exclude each other.
    enum Options : uint32_t { kPrefix = 1, kSuffix = 2, kZeroPadding = 4 };

    /// No option at all counts as kPrefix.
    explicit KOMHexDecFormatter(uint32_t options = kPrefix) : mOptions(options ? options : uint32_t{kPrefix}) {}

    void SetPrefixPadding() { mOptions = kPrefix | kZeroPadding; }
    void SetHexBase() { mHexadecimal = true; }
    /// In digits. Above 8, values are read with 64 bits.
    void SetWidth(unsigned digits) { mWidth = digits; }

    std::optional<KStringBuffer> Format(const KOMValue* value) const override;

private:
    KStringBuffer FormatElements(const KOMObjectArray& elements) const;
    KStringBuffer FormatNumber(const KOMValue& value) const;

    uint32_t mOptions;
    bool mHexadecimal = false;
    unsigned mWidth = 0;
};
