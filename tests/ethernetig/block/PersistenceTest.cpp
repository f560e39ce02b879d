#include "tests/ethernetig/support/Fixture.h"

namespace {

using enum PropertyId;

/// A record and its descendants on one line: "PROP(id=317,property=...)".
std::string Describe(const NHost::KRecord& record)
{
    std::string text = record.className.substr(record.className.find('.') + 1) + "(";
    for (const auto& [name, value] : record.values)
        text += name + "=" + value + ",";
    for (const NHost::KRecord& child : record.children)
        text += Describe(child) + ",";
    text.back() = ')';
    return text;
}

std::string GeneratorWith(const std::string& children)
{
    return R"("class": "Lumbra.EthernetIG", "children": [)" + children + "]";
}

std::string Message(const std::string& values, const std::string& children = "")
{
    return R"({"class": "Lumbra.MESSAGE", "values": {)" + values + R"(}, "children": [)" + children + "]}";
}

std::string Data(const std::string& values)
{
    return R"({"class": "Lumbra.DATA", "values": {)" + values + "}}";
}

TEST_F(Generator, SavesMessagesThenSettingsThenViewState)
{
    host.LoadBlock(GeneratorWith(R"({"class": "Lumbra.SE", "values": {"id": "1", "key": "2", "intVal": "3"}})"));
    Add(MessageType::Udp, {0x0A, 0xFF, 0x00}).SetSendType(SendType::Cyclic);

    std::string expected =
        "EthernetIG(Name=Ethernet IG,MESSAGE(msgType=2,name=UDP Message,dlc=3,cycleTime=1000,sendType=2,"
        "DATA(encoding=1,data=0aff00),"
        "PROP(id=325,property=192.168.1.1),PROP(id=326,property=0),PROP(id=327,property=1)),";
    const std::pair<int, const char*> defaults[] = {{317, "02:00:00:00:00:01"},
                                                    {369, "0"},
                                                    {318, "192.168.1.254"},
                                                    {319, "255.255.255.0"},
                                                    {320, "0.0.0.0"},
                                                    {334, "100"},
                                                    {335, "1000"},
                                                    {322, "02:00:00:00:00:01"},
                                                    {323, "FF:FF:FF:FF:FF:FF"},
                                                    {324, "0"},
                                                    {325, "192.168.1.1"},
                                                    {326, "0"},
                                                    {327, "1"},
                                                    {328, "192.168.1.1"},
                                                    {329, "0"},
                                                    {330, "1"}};
    for (const auto& [id, text] : defaults)
        expected += "PROP(id=" + std::to_string(id) + ",property=" + text + "),";
    EXPECT_EQ(Describe(host.Block().Save().record), expected + "SE(id=1,key=2,intVal=3))");
}

TEST_F(Generator, LoadsWhatItSaved)
{
    Setting(LocalAddress).FromText("10.1.2.3");
    Setting(Gateway).FromText("10.1.2.1");
    Setting(Method).SetInt(kDhcpMethod);
    Property(Add(MessageType::Ethernet, {}), DestinationMac).FromText("01:02:03:0A:0B:0C");
    Add(MessageType::Tcp, Pattern(65535)).SetName("Bulk");
    host.Setup().Rename(host.Block(), "Tester");

    const std::string saved = host.Save();
    host.Load(saved);
    EXPECT_TRUE(host.Save() == saved);
    EXPECT_EQ(host.Block().Name(), "Tester");
    EXPECT_EQ(Setting(LocalAddress).GetInt(), Ip(10, 1, 2, 3));
    EXPECT_TRUE(Setting(LocalAddress).IsLocked());
    EXPECT_TRUE(std::ranges::equal(Block().GetMessageAt(1)->GetPayload()->GetBytes(), Pattern(65535)));
}

TEST_F(Generator, MakesTheBestOfAFaultyMessageRecord)
{
    const std::pair<std::string, const char*> cases[] = {
        {Message(""), "Ethernet 'Ethernet Message' 1000 3 0"},
        {Message(R"("msgType": "x", "cycleTime": "x", "sendType": "1", "dlc": "-1")"),
         "Ethernet 'Ethernet Message' 1000 3 1500"},
        {Message(R"("msgType": "3", "name": "A", "cycleTime": "0x3E9", "dlc": "010", "sendType": "2")"),
         "TCP 'A' 1001 2 8"},
        {Message(R"("msgType": "2", "dlc": "9")", Data(R"("encoding": "1", "data": "0a0b0")")),
         "UDP 'UDP Message' 1000 3 2"},
        {Message(R"("msgType": "2", "dlc": "9")", Data(R"("data": "0a0b")")), "UDP 'UDP Message' 1000 3 0"},
        {Message(R"("msgType": "2", "dlc": "9")", Data("") + R"(, {"class": "Lumbra.PROP"})"),
         "UDP 'UDP Message' 1000 3 9"},
    };
    for (const auto& [record, expected] : cases) {
        host.LoadBlock(GeneratorWith(Message(R"("msgType": "7")") + "," + Data("") + "," + record));
        ASSERT_EQ(Block().GetMessageCount(), 1) << record;
        const IEIGMessage& message = *Block().GetMessageAt(0);
        const KStringBuffer described =
            FormatText("%s '%s' %u %u %u", message.GetProtocolName(), message.GetName().c_str(), message.GetCycleTime(),
                       static_cast<unsigned>(message.GetSendType()), message.GetPayloadLength());
        EXPECT_EQ(described.View(), expected) << record;
    }
}

} // namespace
