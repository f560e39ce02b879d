#pragma once

#include "framework/com/Boundary.h"
#include "framework/com/ComObject.h"

#include <optional>

/// An object that the module itself keeps until it is unloaded. That first reference doesn't keep the module loaded;
/// every further one does.
template <class T>
class KCachedObject final : public T {
public:
    KCachedObject() { KModuleState::Unlock(); }

    ULONG AddRef() override
    {
        const ULONG references = T::AddRef();
        if (references == 2)
            KModuleState::Lock();
        return references;
    }

    ULONG Release() override
    {
        const ULONG references = T::Release();
        if (references == 1)
            KModuleState::Unlock();
        return references;
    }

private:
    ~KCachedObject() override { KModuleState::Lock(); }
};

/// What all class objects share: no class can be aggregated.
class KClassObjectBase : public KComObject<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown* outer, REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return Boundary([&] { return Instance()->QueryInterface(id, object); });
    }

    HRESULT LockServer(BOOL lock) override
    {
        lock ? KModuleState::Lock() : KModuleState::Unlock();
        return S_OK;
    }

private:
    virtual KComPtr<IUnknown> Instance() = 0;
};

/// Makes a new object for every request.
template <class T>
class KClassObject : public KClassObjectBase {
    KComPtr<IUnknown> Instance() override { return MakeCom<T>()->Unknown(); }
};

/// Hands out one object for all requests. If that object can't be made, every request gets the same failure.
template <class T>
class KSingletonClassObject : public KClassObjectBase {
    KComPtr<IUnknown> Instance() override
    {
        if (!mCreation)
            mCreation = Boundary([&] { mObject = MakeCom<KCachedObject<T>>(); });
        ThrowIfFailed(*mCreation);
        return mObject->Unknown();
    }

    std::optional<HRESULT> mCreation;
    KComPtr<T> mObject;
};
