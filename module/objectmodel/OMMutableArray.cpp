#include "objectmodel/OMMutableArray.h"

#include <algorithm>

void KOMMutableObjectArray::WriteTo(KOMWriter& writer) const
{
    KOMObjectArray::WriteTo(writer);
    writer.WriteInt("grow", mGrow);
}

bool KOMMutableObjectArray::SetAt(size_t index, KRef<KOMObject> object)
{
    if (!object || index >= Count())
        return false;
    mElements[index] = std::move(object);
    return true;
}

void KOMMutableObjectArray::AddAll(const KOMCollection& other)
{
    // Gathered first, because the other collection may be this one.
    std::vector<KRef<KOMObject>> additions;
    for (const auto enumerator = other.GetEnumerator(); KOMObject* object = enumerator->NextObject();)
        additions.emplace_back(object);
    mElements.insert(mElements.end(), additions.begin(), additions.end());
}

KOMObject* KOMMutableObjectArray::AddUnique(const KRef<KOMObject>& object)
{
    if (!Find(object.Get()))
        Add(object);
    return object.Get();
}

bool KOMMutableObjectArray::InsertAt(size_t index, KRef<KOMObject> object)
{
    if (!object || index > Count())
        return false;
    if (Count() == mElements.capacity())
        mElements.reserve(Count() + std::max(Count(), mGrow));
    mElements.insert(mElements.begin() + index, std::move(object));
    return true;
}

bool KOMMutableObjectArray::InsertSortedBy(Comparison compare, KRef<KOMObject> object, SortOrder order)
{
    if (!object)
        return false;
    const Ordering before = order == SortOrder::Ascending ? Ordering::Less : Ordering::Greater;
    size_t index = 0;
    while (index < Count() && compare(*mElements[index], *object) == before)
        ++index;
    return InsertAt(index, std::move(object));
}

bool KOMMutableObjectArray::InsertSorted(KRef<KOMObject> object, SortOrder order)
{
    const auto compare = [](const KOMObject& element, const KOMObject& other) { return element.Compare(&other); };
    return InsertSortedBy(compare, std::move(object), order);
}

bool KOMMutableObjectArray::RemoveAt(size_t index)
{
    if (index >= Count())
        return false;
    // Released only when the gap is closed, because its destructor may look at the array.
    const KRef<KOMObject> removed = std::move(mElements[index]);
    mElements.erase(mElements.begin() + index);
    return true;
}

bool KOMMutableObjectArray::Swap(size_t first, size_t second)
{
    if (first == second || first >= Count() || second >= Count())
        return false;
    std::swap(mElements[first], mElements[second]);
    return true;
}

bool KOMMutableObjectArray::Move(const KOMObject* object, int index)
{
    const int present = IndexOf(object);
    if (present < 0)
        return false;
    const auto from = mElements.begin() + present;
    const auto to = mElements.begin() + std::clamp(index, 0, static_cast<int>(Count()) - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    return true;
}

void KOMMutableObjectArray::SetGrow(size_t step)
{
    if (step != 0)
        mGrow = step;
}
