#pragma once

// How objects are kept in the host's configuration: as named texts, followed by child objects.

#include "sdk/InterfaceId.h"

struct IPersistentObject;

struct IConfigurationReader : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D360");

    /// Fails when there is no value of that name.
    virtual HRESULT ReadValue(BSTR name, BSTR* value) = 0;
    /// Creates and loads the next child. After the last one it answers S_FALSE and hands out null.
    virtual HRESULT ReadNextChild(IPersistentObject** child) = 0;
};

struct IConfigurationWriter : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D361");

    /// A null value is saved as the empty text.
    virtual HRESULT WriteValue(BSTR name, BSTR value) = 0;
    /// Saves the child at once, so the caller may refill it and add it again.
    virtual HRESULT AddChild(IPersistentObject* child) = 0;
};

struct IPersistentObject : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D362");

    /// The program identifier under which the module creates such an object.
    virtual HRESULT GetClassName(BSTR* name) = 0;
    virtual HRESULT Load(IConfigurationReader* reader) = 0;
    virtual HRESULT Save(IConfigurationWriter* writer) = 0;
};
