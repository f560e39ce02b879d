#pragma once

#include "objectmodel/Ref.h"

#include <cstdint>
#include <span>

class KOMObjectBase;

/// Takes the state of model objects.
class KOMWriter {
public:
    virtual void WriteInt(const char* name, int64_t value) = 0;
    virtual void WriteData(const char* name, std::span<const uint8_t> bytes) = 0;
    /// An element, which has no name.
    virtual void WriteObject(const KOMObjectBase& object) = 0;

protected:
    ~KOMWriter() = default;
};

enum class Ordering { Less = -1, Equal = 0, Greater = 1, Incomparable = 2 };

template <class T>
Ordering OrderOf(const T& left, const T& right)
{
    if (left < right)
        return Ordering::Less;
    return right < left ? Ordering::Greater : Ordering::Equal;
}

/// The root of all model objects.
class KOMObjectBase {
public:
    virtual ~KOMObjectBase() = default;

    virtual const char* GetClassName() const { return "OMObjectBase"; }
    virtual void WriteTo(KOMWriter&) const {}
    /// How this object stands to the other, which may be null.
    virtual Ordering Compare(const KOMObjectBase*) const { return Ordering::Incomparable; }
};

/// A model object that is shared through KRef, on one thread.
///
/// It is born with one reference, its creator's. MakeRef takes that one over. An object that is a member or a local
/// keeps it, and so can be lent to a KRef that doesn't outlive it.
class KOMObject : public KOMObjectBase {
public:
    KOMObject() = default;
    /// References belong to an object, not to its content.
    KOMObject(const KOMObject&) : KOMObjectBase() {}
    KOMObject& operator=(const KOMObject&) { return *this; }

    void AddRef() const { ++mReferences; }
    void Release() const;

private:
    mutable uint32_t mReferences = 1;
};
