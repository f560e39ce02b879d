#pragma once

#include "sdk/InterfaceId.h"

#include <concepts>
#include <utility>

/// Holds one reference to a COM object.
template <class T>
class KComPtr {
public:
    KComPtr() = default;
    KComPtr(T* object) : mObject(object)
    {
        if (mObject)
            mObject->AddRef();
    }
    KComPtr(const KComPtr& other) : KComPtr(other.mObject) {}
    KComPtr(KComPtr&& other) noexcept : mObject(other.Detach()) {}
    template <class U>
    requires std::convertible_to<U*, T*> KComPtr(const KComPtr<U>& other) : KComPtr(other.Get()) {}
    ~KComPtr() { Reset(); }

    KComPtr& operator=(KComPtr other) noexcept
    {
        std::swap(mObject, other.mObject);
        return *this;
    }

    T* Get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }
    bool operator==(const KComPtr&) const = default;

    /// The pointer is empty before the object is released, so the object's destructor can't reach it through here.
    void Reset()
    {
        if (T* object = Detach())
            object->Release();
    }

    /// Gives the reference to the caller.
    T* Detach() { return std::exchange(mObject, nullptr); }

    /// For an out argument that hands over a reference.
    T** Put()
    {
        Reset();
        return &mObject;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

private:
    T* mObject = nullptr;
};

/// The object's interface of that type; empty when it has none, or when there is no object.
template <class Interface, class Object>
KComPtr<Interface> Query(Object* object)
{
    KComPtr<Interface> result;
    if (object)
        object->QueryInterface(InterfaceId<Interface>(), result.PutVoid());
    return result;
}

template <class Interface, class Object>
KComPtr<Interface> Query(const KComPtr<Object>& object)
{
    return Query<Interface>(object.Get());
}

/// Answers an object through an out pointer, with a reference for the caller.
template <class Interface>
HRESULT HandOut(KComPtr<std::type_identity_t<Interface>> object, Interface** out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = object.Detach();
    return S_OK;
}
