#pragma once

#include "objectmodel/OMMutableArray.h"
#include "objectmodel/StringBuffer.h"

/// A value that a field's drop list offers.
class KComboEntry : public KOMObject {
public:
    KComboEntry(uint32_t value, KStringBuffer text) : mValue(value), mText(std::move(text)) {}

    uint32_t GetValue() const { return mValue; }
    const KStringBuffer& GetText() const { return mText; }

private:
    uint32_t mValue;
    KStringBuffer mText;
};

class KComboEntryStringList : public KOMMutableArray<KComboEntry> {
public:
    void AddComboEntry(uint32_t value, const KStringBuffer& text) { Add(MakeRef<KComboEntry>(value, text)); }
};
