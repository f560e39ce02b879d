#pragma once

#include <concepts>
#include <utility>

/// Adds a reference unless there is no object.
template <class T>
T* SafeAddRef(T* object)
{
    if (object)
        object->AddRef();
    return object;
}

/// Holds one reference to a model object.
template <class T>
class KRef {
public:
    KRef() = default;
    KRef(T* object) : mObject(SafeAddRef(object)) {}
    KRef(const KRef& other) : KRef(other.mObject) {}
    KRef(KRef&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> KRef(const KRef<U>& other) : KRef(other.Get()) {}
    ~KRef() { Reset(); }

    KRef& operator=(KRef other) noexcept
    {
        std::swap(mObject, other.mObject);
        return *this;
    }

    T* Get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }

    bool operator==(const T* object) const { return mObject == object; }
    template <class U>
    bool operator==(const KRef<U>& other) const
    {
        return mObject == other.Get();
    }

    /// The pointer is empty before the object is released, so the object's destructor can't reach it through here.
    void Reset()
    {
        if (T* object = std::exchange(mObject, nullptr))
            object->Release();
    }

private:
    template <class U, class... Arguments>
    friend KRef<U> MakeRef(Arguments&&... arguments);

    T* mObject = nullptr;
};

/// The only way to make a model object on the heap: the result takes over the reference that the object is born with.
template <class T, class... Arguments>
KRef<T> MakeRef(Arguments&&... arguments)
{
    KRef<T> result;
    result.mObject = new T(std::forward<Arguments>(arguments)...);
    return result;
}

/// The object as one of a derived class; empty when it is none.
template <class T, class U>
KRef<T> RefCast(const KRef<U>& object)
{
    return dynamic_cast<T*>(object.Get());
}
