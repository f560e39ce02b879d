#pragma once

#include "host/core/EventSource.h"
#include "host/core/config/ChannelId.h"
#include "sdk/HostSettings.h"

#include <array>

namespace NHost {

/// The language, the radix in which numbers are shown, and the channels' addresses.
class KSettingsService : public KEventSource<ISettingEvents, ILanguageService, ISettingsService> {
public:
    KSettingsService(uint32_t language, const KChannelCounts& channels) : mLanguage(language), mChannels(channels) {}

    SettingKind Radix() const { return mRadix; }
    /// Sends the setting notice.
    void SetRadix(SettingKind radix);

    /// Locally administered: 02:4C:42:00:0B:01 for eth1, 02:4C:42:00:0D:01 for wlan1.
    static std::array<uint8_t, 6> MacAddressOf(KChannelId channel);

    HRESULT GetLanguage(uint32_t* language) override;
    HRESULT GetSettingKind(SettingKind* kind) override;
    HRESULT GetSettingValue(uint32_t* value) override;
    HRESULT GetAdapterMacId(BusType bus, uint32_t channel, uint32_t size, uint8_t* address) override;

private:
    uint32_t mLanguage;
    const KChannelCounts& mChannels;
    SettingKind mRadix = SettingKind::Hexadecimal;
};

} // namespace NHost
