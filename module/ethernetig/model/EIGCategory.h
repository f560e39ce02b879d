#pragma once

#include "ethernetig/model/EIGPropertyCollection.h"

namespace NEthernetIG {

/// A node of the settings' tree, known by the string id of its name. The root has none.
class KEIGCategory : public KOMObject {
public:
    explicit KEIGCategory(unsigned id = 0) : mName(MakeRef<KOMString>(id ? LoadResourceString(id) : KStringBuffer())) {}

    KRef<KOMString> GetName() const { return mName; }
    const KStringBuffer& GetDescription() const { return mDescription; }
    void SetDescription(unsigned stringId) { mDescription = LoadResourceString(stringId); }
    KEIGPropertyCollection& GetProperties() { return mProperties; }

    KEIGCategory& AddChild(unsigned id) { return *(mChildren[id] = MakeRef<KEIGCategory>(id)); }
    size_t GetChildCount() const { return mChildren.size(); }
    /// In ascending order of their ids; null past the end.
    KEIGCategory* GetChildAt(size_t index) const
    {
        return index < mChildren.size() ? std::next(mChildren.begin(), index)->second.Get() : nullptr;
    }

private:
    KRef<KOMString> mName;
    KStringBuffer mDescription;
    KEIGPropertyCollection mProperties;
    std::map<unsigned, KRef<KEIGCategory>> mChildren;
};

} // namespace NEthernetIG
