#include "tests/host/core/FakeModule.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

using namespace NHost;
using namespace std::chrono_literals;

namespace {

using KFrames = std::vector<std::vector<uint8_t>>;

struct KFakeAdapter : KIAdapter {
    std::string Name() const override { return "fake0"; }
    std::string SendError() const override { return "it is down"; }
    void TakeArrivals(KArrivals& into) override { std::swap(into, arrivals); }

    bool Send(std::span<const uint8_t> bytes) override
    {
        if (isUp)
            sent.emplace_back(bytes.begin(), bytes.end());
        return isUp;
    }

    bool isUp = true;
    KFrames sent;
    KArrivals arrivals;
};

/// Two blocks on eth1, which has an adapter, and one on eth2.
struct Network : testing::Test {
    Network()
    {
        auto owner = std::make_unique<KFakeAdapter>();
        adapter = owner.get();
        host.Core().Network().Join({}, std::move(owner));
        host.Start();
    }

    KFakeBlock& Add(uint32_t channel)
    {
        return dynamic_cast<KFakeBlock&>(*host.Insert("Fake.Block", {BusType::Ethernet, channel}).Object());
    }

    KTestHost host{FakeModule()};
    KFakeBlock& first = Add(1);
    KFakeBlock& second = Add(1);
    KFakeBlock& elsewhere = Add(2);
    KFakeAdapter* adapter;
};

} // namespace

TEST_F(Network, DeliversToTheChannelsOtherBlocksAfterTheSendingCall)
{
    second.onReceived = [&] { second.Send({9}); };
    EXPECT_EQ(first.Send({1, 2, 3}), S_OK);
    EXPECT_TRUE(second.received.empty());

    host.Advance(0ms);
    EXPECT_EQ(second.received, (KFrames{{1, 2, 3}}));
    EXPECT_EQ(first.received, (KFrames{{9}}));
    EXPECT_TRUE(elsewhere.received.empty());
    EXPECT_EQ(adapter->sent, (KFrames{{1, 2, 3}, {9}}));
}

TEST_F(Network, GivesAnAdaptersFramesToEveryBlockButNotThoseFromBeforeTheStart)
{
    host.Stop();
    adapter->arrivals.Push({}, std::vector<uint8_t>{1});
    host.Start();
    adapter->arrivals.Push({}, std::vector<uint8_t>{2});
    host.Core().Measurement().Poll();

    EXPECT_EQ(first.received, (KFrames{{2}}));
    EXPECT_EQ(second.received, (KFrames{{2}}));
    EXPECT_TRUE(adapter->sent.empty());
}

TEST_F(Network, AnswersAndCountsFailedSends)
{
    adapter->isUp = false;
    EXPECT_EQ(first.Send({1}), E_FAIL);
    EXPECT_EQ(first.Send({1}), E_FAIL);
    EXPECT_EQ(first.Send({1}, 3), E_FAIL);
    host.Advance(0ms);

    EXPECT_TRUE(second.received.empty());
    EXPECT_TRUE(host.TakeFrames().empty());
    EXPECT_EQ(host.Core().Network().SendFailures(),
              (std::vector<std::string>{"eth1: 2 frames could not be sent: adapter fake0: it is down",
                                        "eth3: 1 frame could not be sent: there is no such channel"}));
}

TEST_F(Network, SendsWhileTheBlocksStopButNotAfterwards)
{
    const auto keptSender = Query<IEthernetFrameSender>(first.realTime);
    second.onStop = [&] { second.Send({7}); };
    host.Stop();
    const uint8_t late = 8;
    EXPECT_EQ(keptSender->Send(1, 1, &late), E_FAIL);
    EXPECT_EQ(adapter->sent, (KFrames{{7}}));
}

TEST_F(Network, ReturnsFromAPollWhileBlocksAnswerEachOtherWithoutEnd)
{
    first.onReceived = [&] { first.Send({1}); };
    second.onReceived = [&] { second.Send({2}); };
    first.Send({1});
    KMeasurement& measurement = host.Core().Measurement();
    measurement.Poll();
    EXPECT_EQ(measurement.NextDeadline(), measurement.Now());
}
