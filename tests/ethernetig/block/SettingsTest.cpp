#include "tests/ethernetig/support/Fixture.h"

namespace {

using enum PropertyId;

struct KCounter final : IObserver {
    void OnNotify(IPublisher&) override { ++count; }
    int count = 0;
};

std::string Outline(KEIGCategory& category)
{
    std::string text = std::string(category.GetName()->c_str()) + "(";
    for (const auto& property : category.GetProperties()) {
        EXPECT_FALSE(property->GetDescription().IsEmpty()) << property->GetNameText().c_str();
        text += std::string(property->GetNameText()) + ";";
    }
    for (size_t index = 0; KEIGCategory* child = category.GetChildAt(index); ++index)
        text += Outline(*child);
    return text + ")";
}

TEST(Publisher, ReachesObserversWhoseMaskSharesABit)
{
    KEIGPublisher publisher;
    KCounter both;
    KCounter payload;
    publisher.Subscribe(&both, Event::Payload);
    publisher.Subscribe(&both, Event::NameOrCycleTime);
    publisher.Subscribe(&payload, Event::Payload);
    for (const Event event : {Event::Payload, Event::Property, Event::NameOrCycleTime, Event::PayloadLength})
        publisher.Notify(event);
    publisher.Unsubscribe(&payload);
    publisher.Notify(Event::Payload);
    EXPECT_EQ(both.count, 4);
    EXPECT_EQ(payload.count, 2);
}

TEST_F(Generator, ArrangesItsSettingsInATree)
{
    EXPECT_EQ(Outline(Block().GetSettings().GetRootCategory()),
              "(Ethernet IG(Local Ethernet MAC address;Configuration Method;Local IPv4 Address;Local IPv4 Netmask;"
              "Default Gateway;)Message(Payload length;Cycle Time;"
              "Ethernet Message(Source MAC address;Destination MAC address;Ethertype;)"
              "UDP Message(Destination IP;Source Port;Destination Port;)"
              "TCP Message(Destination IP;Source Port;Destination Port;)))");
    EXPECT_EQ(Setting(Method).GetEditor(), EditorKind::DropList);
    EXPECT_EQ(Setting(Method).GetChoices().at(kDhcpMethod).View(), "Obtain IP address automatically with DHCP");
}

TEST_F(Generator, CorrectsNumbersAndNotifiesOnce)
{
    const std::tuple<PropertyId, const char*, int> cases[] = {
        {PayloadLength, "70000", 65535}, {CycleTime, "-1", 0}, {CycleTime, "70000", 70000}, {Ethertype, "0x800", 2048}};
    for (const auto& [id, text, expected] : cases) {
        KCounter counter;
        Setting(id).Subscribe(&counter, Event::Property);
        Setting(id).FromText(text);
        Setting(id).Unsubscribe(&counter);
        EXPECT_EQ(Setting(id).GetInt(), expected) << text;
        EXPECT_EQ(counter.count, 1);
    }
}

TEST_F(Generator, ExplainsInvalidValues)
{
    const struct {
        const char* gateway;
        PropertyId id;
        const char* text;
        unsigned fault;
    } cases[] = {
        {"0.0.0.0", UdpDestinationPort, "0", 372},        {"0.0.0.0", UdpDestinationPort, "65535", 0},
        {"0.0.0.0", UdpDestination, "192.168.1.1", 0},    {"0.0.0.0", UdpDestination, "192.168.1.254", 375},
        {"0.0.0.0", UdpDestination, "192.168.2.1", 373},  {"192.168.1.1", UdpDestination, "192.168.2.1", 0},
        {"10.0.0.1", UdpDestination, "192.168.2.1", 374},
    };
    IEIGMessage& message = Add(MessageType::Udp);
    for (const auto& [gateway, id, text, fault] : cases) {
        Setting(Gateway).FromText(gateway);
        for (KEIGProperty* property : {&Setting(id), &Property(message, id)}) {
            property->FromText(text);
            EXPECT_EQ(property->IsSet(), fault == 0) << text;
            EXPECT_EQ(property->GetValidationMessage().View(), LoadResourceString(fault).View()) << text;
        }
    }

    const std::pair<const char*, unsigned> gateways[] = {
        {"0.0.0.0", 0}, {"192.168.1.1", 0}, {"192.168.1.254", 375}, {"10.0.0.1", 376}};
    for (const auto& [text, fault] : gateways) {
        Setting(Gateway).FromText(text);
        EXPECT_EQ(Setting(Gateway).IsSet(), fault == 0) << text;
        EXPECT_EQ(Setting(Gateway).GetValidationMessage().View(), LoadResourceString(fault).View()) << text;
    }
}

TEST_F(Generator, JudgesRoutesByTheLeaseWhileItRuns)
{
    Setting(Gateway).FromText("10.0.0.1");
    Setting(Method).SetInt(kDhcpMethod);
    Setting(UdpDestination).FromText("192.168.1.77");
    EXPECT_TRUE(Setting(Gateway).IsSet());
    EXPECT_TRUE(Setting(UdpDestination).IsSet());

    host.Start();
    Run(2s);
    EXPECT_FALSE(Setting(UdpDestination).IsSet());
    Setting(UdpDestination).FromText("8.8.8.8");
    EXPECT_TRUE(Setting(UdpDestination).IsSet());
}

TEST_F(Generator, LocksWhatTheStackUses)
{
    const auto locks = [&] {
        std::string text;
        for (const PropertyId id : {LocalMac, Method, LocalAddress, NetMask, Gateway, CycleTime})
            text += Setting(id).IsLocked() ? 'x' : '-';
        return text;
    };
    for (const auto& [method, whenStopped] : {std::pair(kDhcpMethod, "--xxx-"), std::pair(kManualMethod, "------")}) {
        Setting(Method).FromText(Setting(Method).GetChoices()[method].c_str());
        EXPECT_EQ(locks(), whenStopped);
        host.Start();
        EXPECT_EQ(locks(), "xxxxx-");
        EXPECT_FALSE(Setting(Method).SetInt(1 - method));
        EXPECT_EQ(Setting(Method).GetInt(), method);
        host.Stop();
        EXPECT_EQ(locks(), whenStopped);
    }
}

} // namespace
