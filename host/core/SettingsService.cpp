#include "host/core/SettingsService.h"

#include <algorithm>

namespace NHost {
namespace {

/// A notice always switches its radix on.
constexpr uint32_t kSwitchedOn = 1;

} // namespace

void KSettingsService::SetRadix(SettingKind radix)
{
    mRadix = radix;
    for (const auto& sink : Sinks())
        sink->OnSettingChanged(radix, kSwitchedOn);
}

std::array<uint8_t, 6> KSettingsService::MacAddressOf(KChannelId channel)
{
    return {0x02, 'L', 'B', 0, static_cast<uint8_t>(channel.bus), static_cast<uint8_t>(channel.number)};
}

HRESULT KSettingsService::GetLanguage(uint32_t* language)
{
    return Answer(language, mLanguage);
}

HRESULT KSettingsService::GetSettingKind(SettingKind* kind)
{
    return Answer(kind, mRadix);
}

HRESULT KSettingsService::GetSettingValue(uint32_t* value)
{
    return Answer(value, kSwitchedOn);
}

HRESULT KSettingsService::GetAdapterMacId(BusType bus, uint32_t channel, uint32_t size, uint8_t* address)
{
    const auto bytes = MacAddressOf({bus, channel});
    if (!address || size < bytes.size() || !mChannels.Has({bus, channel}))
        return E_INVALIDARG;
    std::copy(bytes.begin(), bytes.end(), address);
    return S_OK;
}

} // namespace NHost
