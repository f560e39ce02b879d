#include "framework/com/Connection.h"
#include "host/core/config/HostError.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <set>

using namespace NHost;

namespace {

struct KSettingSink : KComObject<ISettingEvents> {
    HRESULT OnSettingChanged(SettingKind kind, uint32_t) override
    {
        kinds.push_back(kind);
        return S_OK;
    }

    std::vector<SettingKind> kinds;
};

} // namespace

TEST(SettingsService, TellsItsSinksOfARadixUntilTheyUnsubscribe)
{
    const KChannelCounts channels;
    const auto service = MakeCom<KSettingsService>(kBuiltInLanguage, channels);
    const auto sink = MakeCom<KSettingSink>();
    KConnection connection;
    ASSERT_EQ(connection.Advise(service->Unknown(), ISettingEvents::kId, sink->Unknown()), S_OK);
    service->SetRadix(SettingKind::Decimal);
    connection.Unadvise();
    service->SetRadix(SettingKind::Hexadecimal);

    EXPECT_EQ(sink->kinds, std::vector{SettingKind::Decimal});
}

TEST(SettingsService, HasADifferentLocalAddressForEachChannelThatExists)
{
    const KChannelCounts channels{2, 1};
    const auto service = MakeCom<KSettingsService>(kBuiltInLanguage, channels);
    std::set<std::array<uint8_t, 6>> addresses;
    std::array<uint8_t, 6> address{};
    for (const auto [bus, number] : channels.All()) {
        ASSERT_EQ(service->GetAdapterMacId(bus, number, 6, address.data()), S_OK);
        EXPECT_EQ(address[0] & 0b11, 0b10) << "locally administered, and no group";
        EXPECT_TRUE(addresses.insert(address).second);
    }
    EXPECT_EQ(service->GetAdapterMacId(BusType::Wlan, 2, 6, address.data()), E_INVALIDARG);
    EXPECT_EQ(service->GetAdapterMacId(BusType::Wlan, 1, 5, address.data()), E_INVALIDARG);
}

TEST(InsertContext, PutsAnActionsBlockWhereTheUserPicksOrNowhere)
{
    KTestHost host;
    {
        const KInsertAction wlanBuilder = host.Core().InsertActions().at(1);
        host.Core().Execute(wlanBuilder, [](BusType) { return std::nullopt; });
        EXPECT_THROW(host.Core().Execute(wlanBuilder, [](BusType bus) { return KChannelId{bus, 9}; }), KHostError);
        EXPECT_FALSE(host.Setup().IsModified());
        host.Core().Execute(wlanBuilder, [](BusType bus) { return KChannelId{bus, 1}; });
    }

    ASSERT_EQ(host.Setup().BlockCount(), 1U);
    EXPECT_EQ(host.Block().Channel().Name(), "wlan1");
    EXPECT_EQ(host.Block().Name(), "WLAN Packet Builder");
    EXPECT_TRUE(host.Shutdown());
}
