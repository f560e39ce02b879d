#include "objectmodel/OMObjectArray.h"

#include <algorithm>

namespace {

class KOMObjectArrayEtor : public KOMObjectEnumerator {
public:
    explicit KOMObjectArrayEtor(const KOMObjectArray& array) : mArray(&array) {}

    KOMObject* NextObject() override { return mArray->At(mIndex++); }
    void Reset() override { mIndex = 0; }

private:
    KRef<const KOMObjectArray> mArray;
    size_t mIndex = 0;
};

} // namespace

void KOMObjectArray::WriteTo(KOMWriter& writer) const
{
    if (IsEmpty())
        return;
    writer.WriteInt("size", Count());
    for (const KOMObject* element : *this)
        writer.WriteObject(*element);
}

KRef<KOMObjectEnumerator> KOMObjectArray::NewEnumerator() const
{
    return MakeRef<KOMObjectArrayEtor>(*this);
}

void KOMObjectArray::RemoveAll()
{
    // The array is empty before the first element's destructor runs.
    std::exchange(mElements, {});
}

int KOMObjectArray::IndexOf(const KOMObject* object) const
{
    const auto found = std::ranges::find(mElements, object, &KRef<KOMObject>::Get);
    return found == mElements.end() ? -1 : static_cast<int>(found - mElements.begin());
}
