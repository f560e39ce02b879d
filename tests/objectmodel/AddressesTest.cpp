/*
 * Pins down how IPv4, MAC and IPv6 addresses are read from text and written back. The first two
 * are read leniently: odd separators are accepted and values that are too large are capped. IPv6
 * is strict, and a refused text leaves the address as it was.
 */
#include "objectmodel/OMIPAddressField.h"
#include "objectmodel/OMIPv6Address.h"
#include "objectmodel/OMMacId.h"

#include <gtest/gtest.h>

using NCommon::NIP::KIPv6Address;

TEST(IPv4Address, TakesAnySeparatorAndKeepsMissingBytes)
{
    const std::pair<const char*, KOMIPAddressField::Bytes> cases[] = {{"192.168.1.1", {192, 168, 1, 1}},
                                                                      {" 10 .  0 .  0 .  1", {10, 0, 0, 1}},
                                                                      {"(10-0H0/1/24)", {10, 0, 0, 1}},
                                                                      {"300.0x10.z.1", {255, 16, 0, 1}},
                                                                      {"1.2", {1, 2, 9, 9}},
                                                                      {nullptr, {9, 9, 9, 9}}};
    for (const auto& [text, expected] : cases) {
        KOMIPAddressField address({9, 9, 9, 9});
        EXPECT_TRUE(address.FromText(text));
        EXPECT_EQ(address.GetBytes(), expected);
    }
}

TEST(IPv4Address, IsWrittenFirstByteFirstAndCountedFirstByteLowest)
{
    KOMIPAddressField address;
    // The lowest byte, C0, is the first of the address: C0 A8 00 01 is 192.168.0.1.
    address.SetInt(0x0100A8C0);
    EXPECT_EQ(address.ToText(), "192 . 168 .  0 .  1");
    EXPECT_EQ(address.GetInt(), 0x0100A8C0);
}

TEST(MacId, ReadsHexBytesBetweenAnySeparators)
{
    // In the last text the < is skipped inside a byte, so 3<C is 3C, and 100, being above FF, is
    // capped at FF.
    for (const char* text : {"00-1a-2B-3c-4D-ff", "<00:1A:2B:3C:4D:FF>", "0h 1Ah 2Bh 3<C 4d.100"}) {
        KOMMacId mac;
        EXPECT_TRUE(mac.FromText(text));
        EXPECT_EQ(mac.ToText(), "00:1A:2B:3C:4D:FF");
        EXPECT_EQ(mac.GetInt64(), 0xFF4D3C2B1A00);
        mac.SetKind(KOMMacId::Kind::Bracketed);
        EXPECT_EQ(mac.ToText(), "<00:1A:2B:3C:4D:FF>");
    }
}

TEST(IPv6Address, ReadsEveryWrittenForm)
{
    // A dotted ending makes up the last two groups: 129.144 is 81 90 in hexadecimal, hence 8190,
    // and 52.38 gives 3426.
    const std::pair<const char*, const char*> cases[] = {
        {"::", "0:0:0:0:0:0:0:0"},
        {"::1", "0:0:0:0:0:0:0:1"},
        {"fe80::", "FE80:0:0:0:0:0:0:0"},
        {" 2001:0db8 :: 8:800:200c:417a\t", "2001:DB8:0:0:8:800:200C:417A"},
        {"::ffff:129.144.52.38", "0:0:0:0:0:FFFF:8190:3426"},
        {"0:0:0:0:0:0:13.1.68.3", "0:0:0:0:0:0:D01:4403"}};
    for (const auto& [text, expected] : cases) {
        KOMIPv6Address address;
        EXPECT_TRUE(address.FromText(text)) << text;
        EXPECT_EQ(address.ToText(), expected);
    }
}

TEST(IPv6Address, RefusesBadTextsAndStaysAsItWas)
{
    // One address goes through all the refusals, so its last byte would show if any of them had
    // written a part of its text.
    KIPv6Address address("::1");
    for (const char* text : {"", ":", ":::", "1:2:3:4:5:6:7", "1:2:3:4:5:6:7:8:9", "1::2::3", "12345::", "::g",
                             "1.2.3.4", "::1.2.3", "::1.2.3.256", "::1.2.3.4:5", "fe80::1%2"})
        EXPECT_FALSE(address.SetText(text)) << text;
    EXPECT_FALSE(address.SetText(nullptr));
    EXPECT_FALSE(address.SetText(std::string(1'000'000, 'f').c_str()));
    EXPECT_EQ(address.GetBytes().back(), 1);
}

TEST(IPv6Address, WritesTheFormThatItsFormatAsksFor)
{
    // With format 6 the longest run of zero groups is shortened, and the first one if two are
    // equally long. Format 1 returns the text as it was given, whereas 5 writes it anew.
    const std::tuple<const char*, uint32_t, const char*> cases[] = {
        {"2001:db8::1", 0, "2001:0db8:0000:0000:0000:0000:0000:0001"},
        {"2001:db8:0:0:1:0:0:1", 6, "2001:db8::1:0:0:1"},
        {"2001:0:0:1:0:0:0:1", 6, "2001:0:0:1::1"},
        {"::", 6, "::"},
        {"::ffff:a00:1", 30, "::FFFF:10.0.0.1"},
        {"::a00:1", 14, "::10.0.0.1"},
        {"00a::", 1, "00a::"},
        {"00a::", 5, "A:0:0:0:0:0:0:0"}};
    for (const auto& [text, format, expected] : cases)
        EXPECT_EQ(KIPv6Address(text, format).GetText(), expected);
}
