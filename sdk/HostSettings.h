#pragma once

// The host's settings service. It answers for ILanguageService and ISettingsService, and has a connection point for
// ISettingEvents.

#include "sdk/BusType.h"
#include "sdk/InterfaceId.h"

inline constexpr GUID kSettingsServiceId = MakeGuid("EBED6F51-1552-11D6-9AF2-0001021C297D");

/// The language of the texts that are built into a module.
constexpr uint32_t kBuiltInLanguage = 1;

/// The kind of a setting notice is the radix in which the user wants to see numbers.
enum class SettingKind : uint32_t { Decimal = 10, Hexadecimal = 16 };

struct ILanguageService : IUnknown {
    static constexpr GUID kId = MakeGuid("1BD81DE1-EB03-11D5-9AD9-0001021C297D");

    virtual HRESULT GetLanguage(uint32_t* language) = 0;
};

struct ISettingsService : IUnknown {
    static constexpr GUID kId = MakeGuid("0F4EF922-9F50-4E0F-ADE2-8EB14DBFB461");

    /// The kind and the value of the latest setting notice.
    virtual HRESULT GetSettingKind(SettingKind* kind) = 0;
    virtual HRESULT GetSettingValue(uint32_t* value) = 0;
    virtual HRESULT GetAdapterMacId(BusType bus, uint32_t channel, uint32_t size, uint8_t* address) = 0;
};

struct ISettingEvents : IUnknown {
    static constexpr GUID kId = MakeGuid("EBED6F50-1552-11D6-9AF2-0001021C297D");

    virtual HRESULT OnSettingChanged(SettingKind kind, uint32_t value) = 0;
};

struct ISettingEvents2 : ISettingEvents {
    using Base = ISettingEvents;
    static constexpr GUID kId = MakeGuid("6C1B0E52-7D43-4F0A-9B6E-2F5A8C41D310");

    /// The channels or the measurement setup have changed.
    virtual HRESULT OnConfigurationChanged() = 0;
};
