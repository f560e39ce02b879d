#pragma once

#include "objectmodel/OMCollection.h"

#include <map>

/// Model objects by 32-bit key, in key order. An entry may hold null; enumerators pass over those.
class KOMMutableObjectMap : public KOMCollection {
public:
    const char* GetClassName() const override { return "KOMMutableObjectMap"; }
    size_t Count() const override { return mEntries.size(); }
    void RemoveAll() override;

    void Set(uint32_t key, KRef<KOMObject> object) { mEntries[key] = std::move(object); }
    /// Null when there is none.
    KOMObject* Lookup(uint32_t key) const;
    KRef<KOMObject> Get(uint32_t key) const { return Lookup(key); }
    bool Contains(const KOMObject* object) const;
    /// Removes the first entry that holds the object.
    bool Remove(const KOMObject* object);

private:
    class KOMMutableObjectMapEtor;
    using Entries = std::map<uint32_t, KRef<KOMObject>>;

    KRef<KOMObjectEnumerator> NewEnumerator() const override;
    Entries::const_iterator FindEntry(const KOMObject* object) const;

    Entries mEntries;
};

/// A map whose objects are all of one class.
template <class T>
class KOMMutableMap : public KOMMutableObjectMap {
public:
    void Set(uint32_t key, const KRef<T>& object) { KOMMutableObjectMap::Set(key, object); }
    T* Lookup(uint32_t key) const { return static_cast<T*>(KOMMutableObjectMap::Lookup(key)); }
    KRef<T> Get(uint32_t key) const { return Lookup(key); }
};
