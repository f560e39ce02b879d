#pragma once

// What a property can have its value judged and mended by.

#include "objectmodel/OMValue.h"

namespace NEthernetIG {

class IEIGPropertyValidator : public KOMObject {
public:
    virtual bool Validate(const KOMValue* value) = 0;
    /// Why the last validation failed; empty after one that passed.
    virtual KStringBuffer GetMessage() const = 0;
};

class IEIGPropertyCorrector : public KOMObject {
public:
    /// True when there is a value, and it could stay as it was.
    virtual bool Correct(KOMValue* value) = 0;
};

} // namespace NEthernetIG
