#pragma once

#include "objectmodel/OMCollection.h"

#include <vector>

/// Model objects by index; none of them is null.
class KOMObjectArray : public KOMCollection {
public:
    /// Yields the elements as plain pointers to T.
    template <class T>
    class KIterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        KIterator() = default;
        explicit KIterator(const KRef<KOMObject>* position) : mPosition(position) {}

        T* operator*() const { return static_cast<T*>(mPosition->Get()); }
        KIterator& operator++() { return *this = KIterator(mPosition + 1); }
        KIterator operator++(int) { return KIterator(mPosition++); }
        bool operator==(const KIterator&) const = default;

    private:
        const KRef<KOMObject>* mPosition = nullptr;
    };

    const char* GetClassName() const override { return "OMObjectArray"; }
    void WriteTo(KOMWriter& writer) const override;
    size_t Count() const override { return mElements.size(); }
    void RemoveAll() override;

    /// These four answer null when there is no such element.
    KOMObject* At(size_t index) const { return index < mElements.size() ? mElements[index].Get() : nullptr; }
    KRef<KOMObject> GetAt(size_t index) const { return At(index); }
    KOMObject* First() const { return At(0); }
    KOMObject* Last() const { return At(mElements.size() - 1); }
    /// -1 when the object is not in the array.
    int IndexOf(const KOMObject* object) const;

    KIterator<KOMObject> begin() const { return KIterator<KOMObject>(mElements.data()); }
    KIterator<KOMObject> end() const { return KIterator<KOMObject>(mElements.data() + mElements.size()); }

protected:
    std::vector<KRef<KOMObject>> mElements;

private:
    KRef<KOMObjectEnumerator> NewEnumerator() const override;
};
