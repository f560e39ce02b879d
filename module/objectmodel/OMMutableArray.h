#pragma once

#include "objectmodel/OMObjectArray.h"

enum class SortOrder { Ascending, Descending };

/// The array that can be changed. A null object or an index out of range answers false and changes nothing.
class KOMMutableObjectArray : public KOMObjectArray {
public:
    using Comparison = Ordering (*)(const KOMObject& element, const KOMObject& object);

    const char* GetClassName() const override { return "OMMutableObjectArray"; }
    void WriteTo(KOMWriter& writer) const override;

    bool SetAt(size_t index, KRef<KOMObject> object);
    bool Add(KRef<KOMObject> object) { return InsertAt(Count(), std::move(object)); }
    void AddAll(const KOMCollection& other);
    /// Appends the object unless it is there already, and answers it.
    KOMObject* AddUnique(const KRef<KOMObject>& object);
    /// The index may be the count.
    bool InsertAt(size_t index, KRef<KOMObject> object);
    /// Inserts before the first element that doesn't come before the object.
    bool InsertSortedBy(Comparison compare, KRef<KOMObject> object, SortOrder order = SortOrder::Ascending);
    bool InsertSorted(KRef<KOMObject> object, SortOrder order = SortOrder::Ascending);

    bool Remove(const KOMObject* object) { return RemoveAt(IndexOf(object)); }
    bool RemoveAt(size_t index);
    void Clear() { RemoveAll(); }

    /// Equal indexes answer false too.
    bool Swap(size_t first, size_t second);
    /// The index is where the object is afterwards; one outside the array counts as the nearer end.
    bool Move(const KOMObject* object, int index);
    KOMObject* Find(const KOMObject* object) const { return At(IndexOf(object)); }

    /// The least number of elements for which a full array makes room; 0 is ignored.
    void SetGrow(size_t step);

private:
    size_t mGrow = 1;
};

/// A mutable array whose elements are all of one class: `for (KFrameData* frame : frames)`.
template <class T>
class KOMMutableArray : public KOMMutableObjectArray {
public:
    T* At(size_t index) const { return static_cast<T*>(KOMObjectArray::At(index)); }
    KRef<T> GetAt(size_t index) const { return At(index); }
    T* First() const { return At(0); }
    T* Last() const { return At(Count() - 1); }
    T* Find(const T* object) const { return At(IndexOf(object)); }

    bool SetAt(size_t index, const KRef<T>& object) { return KOMMutableObjectArray::SetAt(index, object); }
    bool Add(const KRef<T>& object) { return KOMMutableObjectArray::Add(object); }
    bool InsertAt(size_t index, const KRef<T>& object) { return KOMMutableObjectArray::InsertAt(index, object); }

    KIterator<T> begin() const { return KIterator<T>(mElements.data()); }
    KIterator<T> end() const { return KIterator<T>(mElements.data() + mElements.size()); }
};
