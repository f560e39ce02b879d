#pragma once

#include "framework/com/ComPtr.h"
#include "framework/com/ModuleState.h"

/// The root of every single-threaded COM object: it counts references, answers queries for the listed interfaces
/// (and the ones that they extend), and keeps the module loaded while it lives. Make one with MakeCom.
template <class First, class... Others>
class KComObject : public First, public Others... {
public:
    KComObject(const KComObject&) = delete;
    KComObject& operator=(const KComObject&) = delete;

    HRESULT QueryInterface(REFIID id, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = FindInterface(id);
        if (!*out)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override { return ++mReferences; }

    ULONG Release() override
    {
        if (--mReferences != 0)
            return mReferences;
        mReferences = kDying;
        delete this;
        return 0;
    }

    /// The object's identity.
    IUnknown* Unknown() { return static_cast<First*>(this); }

protected:
    KComObject() { KModuleState::Lock(); }
    virtual ~KComObject() { KModuleState::Unlock(); }

    /// Null for an interface that the object doesn't have. Override it to answer for more than the listed ones.
    virtual void* FindInterface(REFIID id)
    {
        if (id == IID_IUnknown)
            return Unknown();
        void* found = Match<First>(this, id);
        ((found = found ? found : Match<Others>(this, id)), ...);
        return found;
    }

private:
    /// Far from zero, so that a destructor which hands the object around doesn't delete it a second time.
    static constexpr ULONG kDying = 0x40000000;

    template <class Interface>
    static void* Match(Interface* self, REFIID id)
    {
        if (id == InterfaceId<Interface>())
            return self;
        if constexpr (requires { typename Interface::Base; })
            return Match<typename Interface::Base>(self, id);
        else
            return nullptr;
    }

    ULONG mReferences = 0;
};

template <class T, class... Arguments>
KComPtr<T> MakeCom(Arguments&&... arguments)
{
    return KComPtr<T>(new T(std::forward<Arguments>(arguments)...));
}
