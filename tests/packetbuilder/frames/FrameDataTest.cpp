#include "packetbuilder/frames/FrameDataCollection.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Bytes = std::vector<uint8_t>;

/// 1, 2, 3 and so on.
Bytes Counting(size_t length)
{
    Bytes bytes(length);
    std::iota(bytes.begin(), bytes.end(), 1);
    return bytes;
}

Bytes BytesOf(const KFrameData& frame)
{
    return {frame.GetRawBytes().begin(), frame.GetRawBytes().end()};
}

struct KCounter final : KFrameData::KIObserver {
    void OnFrameResized() override { ++count; }
    int count = 0;
};

} // namespace

TEST(FrameData, KeepsItsLengthWithinTheLimitsAndAboveItsHeaders)
{
    const struct {
        size_t minimum, asked, expected;
    } cases[] = {{0, 10, 60}, {0, 2000, 1600}, {80, 70, 80}, {80, 90, 90}, {1600, 70, 70}};
    for (const auto& [minimum, asked, expected] : cases) {
        KFrameData frame;
        frame.SetMinimumLength(minimum);
        frame.SetLength(asked);
        EXPECT_EQ(frame.GetRawBytes().size(), expected) << minimum << ", " << asked;
    }
}

TEST(FrameData, PadsWithZerosWhateverWasThereBefore)
{
    KFrameData frame;
    frame.SetRawBytes(Counting(100));
    frame.SetRawBytes(Counting(3));
    Bytes expected = Counting(3);
    expected.resize(60);
    EXPECT_EQ(BytesOf(frame), expected);

    for (const size_t length : {60, 64}) {
        frame.SetRawBytes(Counting(100));
        frame.SetLength(length);
        ASSERT_TRUE(frame.RemoveBytes(0, 10));
        EXPECT_EQ(frame.GetLength(), 60u);
        EXPECT_EQ(frame.GetByte(length - 11), length);
        EXPECT_EQ(frame.GetByte(length - 10), 0);
    }
}

TEST(FrameData, ReadsItsChannelNumber)
{
    const std::pair<const char*, uint32_t> cases[] = {{"Eth 12", 12}, {"Ath 1", 1}, {"Eth", 0}, {"", 0}};
    for (const auto& [text, number] : cases) {
        KFrameData frame;
        frame.SetChannelText(text);
        EXPECT_EQ(frame.GetChannelNumber(), number) << text;
    }
}

TEST(FrameData, CopyHasTheProtocolAndSwitchesButSharesNothing)
{
    KFrameData frame;
    frame.SetRawBytes(Counting(70));
    frame.SetProtocolId(ProtocolId::Udp);
    frame.SetSwitch(ProtocolId::Udp, Calculation::Length, false);
    KFrameData copy(frame);
    frame.SetSwitch(ProtocolId::Udp, Calculation::Length, true);
    frame.SetByte(0, 0xFF);

    EXPECT_EQ(BytesOf(copy), Counting(70));
    EXPECT_EQ(copy.GetProtocolId(), ProtocolId::Udp);
    EXPECT_EQ(copy.GetUserSettings().GetInt(5, 0x62746E73, -1, 1), 0);
    EXPECT_FALSE(copy.IsModified());

    ASSERT_TRUE(copy.GetFieldStore().CutFieldBytes(0, 4, {ProtocolId::Udp, 1}));
    EXPECT_EQ(copy.GetLength(), 66u);
    EXPECT_EQ(frame.GetLength(), 70u);
}

TEST(FieldStore, BringsAFieldBackWhereItNowBelongs)
{
    constexpr KProtDataMap::Key kOption{ProtocolId::Tcp, 16};
    constexpr KProtDataMap::Key kTag{ProtocolId::Ethernet, 2816};
    KFrameData frame;
    frame.SetRawBytes(Counting(100));
    KProtDataMap& store = frame.GetFieldStore();

    ASSERT_TRUE(store.CutFieldBytes(50, 4, kOption));
    EXPECT_FALSE(store.CutFieldBytes(50, 4, kOption));
    EXPECT_FALSE(store.TakeOutField(kOption));
    ASSERT_TRUE(store.InsertFieldBytes(12, 2, kTag));
    ASSERT_TRUE(store.RestoreField(kOption));
    EXPECT_FALSE(store.RestoreField(kOption));
    ASSERT_TRUE(store.TakeOutField(kTag));
    EXPECT_EQ(BytesOf(frame), Counting(100));
}

TEST(FrameDataCollection, ReportsOnlyRealChangesOfTheFramesInIt)
{
    KCounter owner;
    KFrameDataCollection frames(&owner);
    const auto frame = MakeRef<KFrameData>();
    frame->SetLength(100);
    frames.Add(frame);
    frame->SetLength(100);
    frame->SetPayloadLengthValue(86);
    frame->SetPayloadLengthValue(86);
    EXPECT_EQ(owner.count, 0);

    frame->SetLength(90);
    frame->SetPayloadLengthValue(76);
    EXPECT_EQ(owner.count, 2);

    frames.Remove(frame.Get());
    frame->SetLength(80);
    EXPECT_EQ(owner.count, 2);
}
