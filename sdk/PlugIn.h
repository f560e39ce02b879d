#pragma once

// What the host finds first in a plug-in module: its exports and its plug-in object.

#include "sdk/InterfaceId.h"

/// The exports that the host calls.
struct KModuleExports {
    /// A null program identifier asks for the plug-in object's class.
    HRESULT (*DllGetPlugInCLSID)(const char* programId, CLSID* classId);
    HRESULT (*DllGetClassObject)(REFCLSID classId, REFIID interfaceId, void** object);
    HRESULT (*DllCanUnloadNow)();
};

struct IPlugIn : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D301");

    virtual HRESULT GetName(BSTR* name) = 0;
    /// The host object answers for IPlugInHost.
    virtual HRESULT Init(IUnknown* host) = 0;
    virtual HRESULT Exit() = 0;
};

enum class HostEdition : uint32_t { Analysis, Simulation };

struct IHostInfo : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D302");

    virtual HRESULT GetEdition(HostEdition* edition) = 0;
};

struct IVersion : IUnknown {
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D303");

    virtual HRESULT GetVersion(uint32_t* major, uint32_t* minor, uint32_t* build) = 0;
    virtual HRESULT GetProductName(BSTR* name) = 0;
    virtual HRESULT GetDescription(BSTR* description) = 0;
    virtual HRESULT GetCopyright(BSTR* copyright) = 0;
    /// Called before IPlugIn::Init.
    virtual HRESULT SetHostInfo(IHostInfo* info) = 0;
};
