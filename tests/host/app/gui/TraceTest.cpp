#include "host/app/gui/TraceDrag.h"
#include "host/app/gui/TraceRing.h"

#include <gtest/gtest.h>

using namespace NHost;

TEST(TraceRing, KeepsTheLatestFramesUnderTheirNumbers)
{
    KTraceRing ring(2);
    for (const size_t length : {60, 61, 9000})
        ring.OnFrame({.bytes = std::vector<uint8_t>(length, static_cast<uint8_t>(length))});

    EXPECT_FALSE(ring.Find(0));
    EXPECT_FALSE(ring.Find(3));
    EXPECT_EQ(ring.Find(1)->frame.bytes.back(), 61);
    EXPECT_EQ(ring.Find(2)->frame.bytes.size(), KTraceRing::kKeptBytes);
    EXPECT_EQ(ring.Find(2)->wholeLength, 9000U);
}

TEST(TraceText, GivesBusLengthAndBytesInHexadecimal)
{
    const uint8_t bytes[] = {0x00, 0x0A, 0xFF};
    EXPECT_EQ(TraceText({.channel = {BusType::Ethernet, 2}, .bytes = bytes}), "0;5DC;x0003;000AFF");
    EXPECT_EQ(TraceText({.channel = {BusType::Wlan, 1}, .bytes = bytes}), "0;640;x0003;000AFF");
}
