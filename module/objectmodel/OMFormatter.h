#pragma once

#include "objectmodel/OMValue.h"

/// Gives values a text other than their own.
class KOMFormatter {
public:
    virtual ~KOMFormatter() = default;

    /// Nothing when there is no value, or when it can't be formatted.
    virtual std::optional<KStringBuffer> Format(const KOMValue* value) const = 0;
    virtual bool Parse(const char* text, KOMValue* value) const { return value && value->FromText(text); }
};
