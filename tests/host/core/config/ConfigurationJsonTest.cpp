#include "host/core/config/ConfigurationJson.h"
#include "host/core/config/HostError.h"

#include <gtest/gtest.h>

using namespace NHost;

namespace {

std::string FaultOf(const std::string& json)
{
    try {
        ReadConfiguration(json);
    } catch (const KHostError& error) {
        return error.what();
    }
    return "accepted";
}

std::string WithBlock(const std::string& members)
{
    return R"({"blocks": [{"bus": "ethernet", "channel": 1, "class": "A")" + members + "}]}";
}

} // namespace

TEST(ConfigurationJson, WritesOneValueALineInTheOrderGivenAndReadsThatBack)
{
    const KRecord child{"Lumbra.DATA", {{"data", ""}}};
    const KConfiguration configuration{
        {3, 1}, {{{BusType::Wlan, 1}, {"Lumbra.X", {{"z", "Prüf \"1\"\n"}, {"a", "2"}}, {child, {"Empty"}}}}}};
    const std::string expected = R"({
  "channels": {
    "ethernet": 3,
    "wlan": 1
  },
  "blocks": [
    {
      "bus": "wlan",
      "channel": 1,
      "class": "Lumbra.X",
      "values": {
        "z": "Prüf \"1\"\n",
        "a": "2"
      },
      "children": [
        {
          "class": "Lumbra.DATA",
          "values": {
            "data": ""
          }
        },
        {
          "class": "Empty"
        }
      ]
    }
  ]
}
)";
    EXPECT_EQ(WriteConfiguration(configuration), expected);
    EXPECT_EQ(ReadConfiguration(expected), configuration);
}

TEST(ConfigurationJson, FillsInWhatIsMissing)
{
    EXPECT_EQ(ReadConfiguration("{}"), (KConfiguration{{2, 1}, {}}));
    EXPECT_EQ(ReadConfiguration("\xEF\xBB\xBF{\"channels\": {\"wlan\": 0}}"), (KConfiguration{{2, 0}, {}}));
}

TEST(ConfigurationJson, NamesThePlaceOfEachFault)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1: bad JSON"},
        {"{\n  \"blocks\": [,]\n}", "line 2, column 14: bad JSON"},
        {"{} {}", "line 1, column 4: bad JSON"},
        {"{\"blocks\": \"\xFF\"}", "line 1, column 13: bad JSON"},
        {std::string(1'000'000, '['), "line 1, column 65: bad JSON (too deep)"},
        {"[]", "top level: expected an object"},
        {R"({"block": []})", R"(top level: unknown member "block")"},
        {R"({"blocks": {}})", "blocks: expected an array"},
        {R"({"channels": {"ethernet": -1}})", "channels.ethernet: expected a whole number up to 64"},
        {R"({"channels": {"wlan": 65}})", "channels.wlan: expected a whole number up to 64"},
        {R"({"blocks": [{"bus": "can"}]})", R"(blocks[0].bus: expected "ethernet" or "wlan")"},
        {R"({"blocks": [{"bus": "wlan"}]})", R"(blocks[0]: "channel" is missing)"},
        {R"({"blocks": [{"bus": "wlan", "channel": 2}]})", "blocks[0].channel: there is no channel wlan2"},
        {R"({"blocks": [{"bus": "wlan", "channel": 0}]})", "blocks[0].channel: there is no channel wlan0"},
        {R"({"blocks": [{"bus": "wlan", "channel": 1.5}]})", "blocks[0].channel: expected a whole number"},
        {WithBlock(R"(, "values": {"a\nb": 1})"), R"(blocks[0].values.a\nb: expected a text in quotes)"},
        {WithBlock(R"(, "children": [{"class": "B"}, {}])"), R"(blocks[0].children[1]: "class" is missing)"},
    };
    for (const auto& [json, fault] : cases)
        EXPECT_EQ(FaultOf(json).substr(0, fault.size()), fault) << json.substr(0, 100);
}

TEST(ChannelId, ReadsOnlyTheNamesThatItWrites)
{
    EXPECT_EQ(KChannelId::FromName("eth12"), (KChannelId{BusType::Ethernet, 12}));
    EXPECT_EQ(KChannelId::FromName("wlan1"), (KChannelId{BusType::Wlan, 1}));
    for (const char* name : {"", "eth", "eth0", "eth01", "eth1x", "Eth1", "eth-1", "eth99999999999"})
        EXPECT_FALSE(KChannelId::FromName(name)) << name;
}
