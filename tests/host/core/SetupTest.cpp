#include "host/core/config/HostError.h"
#include "tests/host/core/FakeModule.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

using namespace NHost;

namespace {

KRecord Named(const char* name, std::vector<KRecord> children = {})
{
    return {"Fake.Block", {{"Name", name}}, std::move(children)};
}

} // namespace

TEST(Setup, TakesABlockThroughItsLifeInOrder)
{
    KTestHost host(FakeModule());
    host.LoadBlock(R"("class": "Fake.Block")").CreateView(nullptr);
    host.Start();
    EXPECT_TRUE(host.Shutdown());
    EXPECT_EQ(TakeCalls(), "Init Load Activate OnConfigurationChanged Create SetRTObject Start Stop ReleaseRTObject "
                           "Destroy Exit");
}

TEST(Setup, NoticesAnObjectThatOutlivesIt)
{
    KTestHost host(FakeModule());
    const KComPtr<IUnknown> leaked = host.Insert("Fake.Block").Object();
    EXPECT_FALSE(host.Shutdown());
}

TEST(Setup, SavesEachChildAsItWasWhenAddedAndANullTextAsEmpty)
{
    KTestHost host(FakeModule());
    const KChannelId eth3{BusType::Ethernet, 3};
    host.Setup().Load({{3, 0}, {{eth3, Named("Prüfstand", {Named("a"), {"Fake.Block"}, Named("c")})}}});
    EXPECT_EQ(host.Setup().Save(),
              (KConfiguration{{3, 0}, {{eth3, Named("Prüfstand", {Named("a"), Named(""), Named("c")})}}}));
}

TEST(Setup, KeepsWhatItHasWhenAConfigurationDoesNotLoadWhole)
{
    const std::pair<KBlockRecord, std::string> cases[] = {
        {{{}, {"Nothing"}}, R"(blocks[1]: unknown class "Nothing")"},
        {{{}, {std::string("Fake.Block\0x", 12)}}, R"(blocks[1]: unknown class "Fake.Block\u0000x")"},
        {{{}, Named("x", {Named("y", {{"Nothing"}})})},
         R"(blocks[1].children[0].children[0]: unknown class "Nothing")"},
        {{{}, {"Fake.PlugIn"}}, R"(blocks[1]: class "Fake.PlugIn" is not a block for Ethernet)"},
        {{{BusType::Wlan, 1}, Named("x")}, R"(blocks[1]: class "Fake.Block" is not a block for WLAN)"},
        {{{}, Named("x", {{"Fake.PlugIn"}})},
         R"(blocks[1].children[0]: class "Fake.PlugIn" can't be part of a configuration)"},
        {{{}, Named("x", {Named("y"), Named("broken")})}, "blocks[1].children[1]: loading failed (0x80004005)"},
    };
    KTestHost host(FakeModule());
    host.Setup().Rename(host.Insert("Fake.Block"), "old");
    const KConfiguration before = host.Setup().Save();

    for (const auto& [block, fault] : cases) {
        try {
            host.Setup().Load({{5, 5}, {{{}, Named("good")}, block}});
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const KHostError& error) {
            EXPECT_EQ(error.what(), fault);
        }
        EXPECT_EQ(host.Setup().Save(), before);
        EXPECT_TRUE(host.Setup().IsModified());
    }
    EXPECT_TRUE(host.Shutdown());
}

TEST(Setup, IsModifiedByEveryChangeButNotByLoading)
{
    KTestHost host(FakeModule());
    const std::function<void()> changes[] = {
        [&] { host.Insert("Fake.Block"); },
        [&] { host.Setup().Rename(host.Block(), "new"); },
        [&] { host.Setup().Remove(host.Block()); },
    };
    for (const auto& change : changes) {
        host.LoadBlock(R"("class": "Fake.Block")");
        EXPECT_FALSE(host.Setup().IsModified());
        change();
        EXPECT_TRUE(host.Setup().IsModified());
    }
}
