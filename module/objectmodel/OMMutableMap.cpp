#include "objectmodel/OMMutableMap.h"

#include <algorithm>

class KOMMutableObjectMap::KOMMutableObjectMapEtor : public KOMObjectEnumerator {
public:
    explicit KOMMutableObjectMapEtor(const Entries& entries) : mEntries(entries), mPosition(entries.begin()) {}

    KOMObject* NextObject() override
    {
        while (mPosition != mEntries.end()) {
            if (KOMObject* object = (mPosition++)->second.Get())
                return object;
        }
        return nullptr;
    }

    void Reset() override { mPosition = mEntries.begin(); }

private:
    const Entries& mEntries;
    Entries::const_iterator mPosition;
};

KRef<KOMObjectEnumerator> KOMMutableObjectMap::NewEnumerator() const
{
    return MakeRef<KOMMutableObjectMapEtor>(mEntries);
}

void KOMMutableObjectMap::RemoveAll()
{
    // The map is empty before the first object's destructor runs.
    std::exchange(mEntries, {});
}

KOMObject* KOMMutableObjectMap::Lookup(uint32_t key) const
{
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? nullptr : found->second.Get();
}

bool KOMMutableObjectMap::Contains(const KOMObject* object) const
{
    return FindEntry(object) != mEntries.end();
}

bool KOMMutableObjectMap::Remove(const KOMObject* object)
{
    const auto found = FindEntry(object);
    if (found == mEntries.end())
        return false;
    mEntries.extract(found);
    return true;
}

KOMMutableObjectMap::Entries::const_iterator KOMMutableObjectMap::FindEntry(const KOMObject* object) const
{
    return std::ranges::find_if(mEntries, [object](const auto& entry) { return entry.second == object; });
}
