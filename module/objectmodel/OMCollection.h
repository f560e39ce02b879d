#pragma once

#include "objectmodel/OMObject.h"

#include <cstddef>

/// Walks a collection, which must not change meanwhile.
class KOMObjectEnumerator : public KOMObject {
public:
    /// Null at the end.
    virtual KOMObject* NextObject() = 0;
    KRef<KOMObject> Next() { return NextObject(); }
    virtual void Reset() = 0;
};

/// Holds a reference to each of its model objects.
class KOMCollection : public KOMObject {
public:
    KRef<KOMObjectEnumerator> GetEnumerator() const { return NewEnumerator(); }
    virtual size_t Count() const = 0;
    bool IsEmpty() const { return Count() == 0; }
    virtual void RemoveAll() = 0;

private:
    virtual KRef<KOMObjectEnumerator> NewEnumerator() const = 0;
};
