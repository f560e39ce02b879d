#pragma once

#include "packetbuilder/PacketBuilder.h"
#include "tests/support/LinkedModule.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

using Bytes = std::vector<uint8_t>;
using Values = decltype(NHost::KRecord::values);

constexpr NHost::KChannelId kEth1{BusType::Ethernet, 1};
constexpr NHost::KChannelId kEth2{BusType::Ethernet, 2};
constexpr NHost::KChannelId kWlan1{BusType::Wlan, 1};

inline Bytes BytesOf(const KFrameData& frame, size_t offset = 0, size_t count = std::dynamic_extent)
{
    const auto bytes = frame.GetRawBytes().subspan(offset, count);
    return {bytes.begin(), bytes.end()};
}

/// One packet builder in the real host.
class KBuilderFixture : public testing::Test {
protected:
    explicit KBuilderFixture(HostEdition edition = HostEdition::Analysis) : mHost(LinkedModule(), {edition}) {}
    void TearDown() override { EXPECT_TRUE(mHost.Shutdown()); }

    KPacketBuilder& Insert(NHost::KChannelId channel = kEth1)
    {
        mHost.Setup().Clear();
        mHost.Insert(KPacketBuilder::kProgramId, channel);
        return mHost.BlockAs<KPacketBuilder>();
    }

    KPacketBuilder& Load(Values values, std::vector<NHost::KRecord> children = {}, NHost::KChannelId channel = kEth1)
    {
        mHost.Setup().Load({{}, {{channel, {KPacketBuilder::kProgramId, std::move(values), std::move(children)}}}});
        return mHost.BlockAs<KPacketBuilder>();
    }

    NHost::KRecord Saved() { return mHost.Block().Save().record; }

    KTestHost mHost;
};
