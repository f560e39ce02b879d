#pragma once

#include "objectmodel/OMValue.h"

#include <vector>

/// A number that is chosen from a table of named ones. It may also hold one that the table lacks, which has no text.
class KOMEnum : public KOMValue {
public:
    struct Item {
        KStringBuffer text;
        int32_t value;
    };

    /// The ways in which the generator gets its address, with their built-in texts: 0 by hand, 1 by DHCP.
    static std::vector<Item> AddressModes();

    explicit KOMEnum(std::vector<Item> items = AddressModes()) : mItems(std::move(items)) {}

    int GetItemCount() const { return static_cast<int>(mItems.size()); }
    /// No storage for an index outside the table.
    KStringBuffer GetItemText(int index) const;
    /// Where the current value stands in the table, or -1.
    int GetItemIndex() const;
    /// False for an index outside the table.
    bool SelectItem(int index);

    KRef<KOMValue> Clone() const override { return MakeRef<KOMEnum>(*this); }
    int32_t GetInt() const override { return mValue; }
    bool SetInt(int32_t value) override;
    float GetFloat() const override { return static_cast<float>(mValue); }
    bool SetFloat(float value) override;
    KStringBuffer ToText() const override { return GetItemText(GetItemIndex()); }
    /// An item's text in any case, or a number.
    bool FromText(const char* text) override;
    bool IsSet() const override { return mValue != kUnset; }

private:
    static constexpr int32_t kUnset = -1;

    bool HasItem(int index) const { return index >= 0 && index < GetItemCount(); }

    std::vector<Item> mItems;
    int32_t mValue = kUnset;
};
