#include "packetbuilder/frames/FrameData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Target = KFrameEdits::Target;

constexpr Target kFirst{1, ProtocolId::IPv4, 7};
constexpr Target kSecond{2, ProtocolId::Udp, 7};

Bytes BytesOf(const KFrameData& frame)
{
    return {frame.GetRawBytes().begin(), frame.GetRawBytes().end()};
}

/// Writes the value into the frame's first byte as an edit of the target, and lets a layout grow the frame by a byte
/// for every value written, as a header that gains fields would.
bool Write(KFrameData& frame, const Target& target, uint8_t value)
{
    KFrameEdits& edits = frame.GetEdits();
    if (edits.TakeBack(frame, target, std::to_string(value), std::to_string(frame.GetByte(0))))
        return true;
    edits.Begin(frame, target, std::to_string(frame.GetByte(0)));
    frame.SetByte(0, value);
    frame.SetLength(frame.GetLength() + 1);
    edits.End(frame);
    return false;
}

/// A write of the target that its layout undid, as a value typed into a calculated checksum is.
void WriteNothing(KFrameData& frame, const Target& target)
{
    KFrameEdits& edits = frame.GetEdits();
    const std::string current = std::to_string(frame.GetByte(1));
    if (edits.TakeBack(frame, target, "999", current))
        return;
    edits.Begin(frame, target, current);
    edits.End(frame);
}

/// An edit of the target that grows the frame and leaves the field as it was; answers the frame as it leaves it.
Bytes GrowKeepingTheField(KFrameData& frame, const Target& target)
{
    KFrameEdits& edits = frame.GetEdits();
    edits.Begin(frame, target, "0");
    frame.SetLength(frame.GetLength() + 4);
    edits.End(frame);
    return BytesOf(frame);
}

} // namespace

TEST(FrameEdits, AnEditAndItsReverseAndEditsTakenBackInTurnGiveTheFrameBack)
{
    KFrameData frame;
    frame.SetRawBytes(Bytes{5, 6, 7});
    const Bytes start = BytesOf(frame);
    EXPECT_FALSE(Write(frame, kFirst, 1));
    EXPECT_FALSE(Write(frame, kFirst, 2));
    const Bytes afterTwo = BytesOf(frame);
    EXPECT_FALSE(Write(frame, kSecond, 9));

    EXPECT_TRUE(Write(frame, kSecond, 2));
    EXPECT_EQ(BytesOf(frame), afterTwo);
    // A field's writes in a row are taken back to any of its former values.
    EXPECT_TRUE(Write(frame, kFirst, 5));
    EXPECT_EQ(BytesOf(frame), start);
    // The value that taking back replaced gives the edits back.
    EXPECT_TRUE(Write(frame, kFirst, 2));
    EXPECT_EQ(BytesOf(frame), afterTwo);
    EXPECT_EQ(frame.GetEdits().GetCount(), 2u);
    EXPECT_TRUE(Write(frame, kFirst, 5));
    EXPECT_FALSE(Write(frame, kFirst, 1));
    EXPECT_TRUE(Write(frame, kFirst, 5));
    EXPECT_EQ(BytesOf(frame), start);
    // The same field as both edits, taken back in the reverse order.
    EXPECT_FALSE(Write(frame, kFirst, 7));
    const Bytes afterSeven = BytesOf(frame);
    EXPECT_FALSE(Write(frame, kFirst, 8));
    EXPECT_TRUE(Write(frame, kFirst, 7));
    EXPECT_EQ(BytesOf(frame), afterSeven);
    EXPECT_TRUE(Write(frame, kFirst, 5));
    EXPECT_EQ(BytesOf(frame), start);
}

TEST(FrameEdits, ARoundTripFromAnyFrameThatEditsLeftGivesThatFrameBack)
{
    // From a frame in the middle of a field's writes in a row, and from one that taking back made.
    KFrameData frame;
    // The field's own value changes nothing.
    EXPECT_TRUE(Write(frame, kFirst, 0));
    EXPECT_EQ(frame.GetLength(), KFrameData::kMinLength);
    for (int trip = 0; trip < 3; ++trip) {
        const Bytes before = BytesOf(frame);
        const uint8_t old = frame.GetByte(0);
        EXPECT_FALSE(Write(frame, kFirst, old + 1));
        EXPECT_TRUE(Write(frame, kFirst, old));
        EXPECT_EQ(BytesOf(frame), before) << trip;
        Write(frame, kFirst, trip == 0 ? old + 3 : 0);
    }
}

TEST(FrameEdits, OnlyTheValueFromBeforeOntoTheFrameAsTheEditLeftItTakesItBack)
{
    KFrameData frame;
    EXPECT_FALSE(Write(frame, kFirst, 1));
    // Another value, a frame that has changed since, and another target are edits of their own.
    frame.SetByte(30, 1);
    EXPECT_FALSE(Write(frame, kFirst, 0));
    EXPECT_FALSE(Write(frame, kSecond, 2));
    EXPECT_FALSE(Write(frame, kFirst, 1));
    EXPECT_EQ(frame.GetByte(30), 1);
}

TEST(FrameEdits, AWriteThatChangedNothingIsNoEditAndKeepsItsFieldsValueFromTakingAnOlderEditBack)
{
    // An edit that grew the frame and left its field as it was, then a write of the field that was refused.
    KFrameData frame;
    KFrameEdits& edits = frame.GetEdits();
    const Bytes grown = GrowKeepingTheField(frame, kFirst);
    WriteNothing(frame, kFirst);
    EXPECT_EQ(edits.GetCount(), 1u);
    // Each such write is taken back on its own.
    WriteNothing(frame, kFirst);
    EXPECT_TRUE(edits.TakeBack(frame, kFirst, "0", "0"));
    EXPECT_EQ(BytesOf(frame), grown);
    // Also after an edit of the field that was taken back, the value that the field has takes back that write first,
    // which changes nothing, and then the edit that grew the frame.
    EXPECT_FALSE(Write(frame, kFirst, 5));
    EXPECT_TRUE(Write(frame, kFirst, 0));
    EXPECT_TRUE(edits.TakeBack(frame, kFirst, "0", "0"));
    EXPECT_EQ(BytesOf(frame), grown);
    EXPECT_TRUE(edits.TakeBack(frame, kFirst, "0", "0"));
    EXPECT_EQ(frame.GetLength(), KFrameData::kMinLength);

    // Those of another field push no edit out of a full record, and split no field's edits in a row.
    KFrameData other;
    const Bytes start = BytesOf(other);
    for (uint8_t value = 1; value < KFrameEdits::kMaxPerFrame; ++value)
        EXPECT_FALSE(Write(other, kFirst, value));
    for (size_t i = 0; i < KFrameEdits::kMaxPerFrame; ++i)
        WriteNothing(other, kSecond);
    EXPECT_FALSE(Write(other, kFirst, KFrameEdits::kMaxPerFrame));
    EXPECT_EQ(other.GetEdits().GetCount(), KFrameEdits::kMaxPerFrame);
    WriteNothing(other, kSecond);
    EXPECT_EQ(other.GetEdits().GetCount(), KFrameEdits::kMaxPerFrame);
    EXPECT_TRUE(Write(other, kFirst, 0));
    EXPECT_EQ(BytesOf(other), start);
}

TEST(FrameEdits, AWriteThatChangedNothingStaysWhenEditsGivenBackOverItAreTakenBackAgain)
{
    KFrameData frame;
    KFrameEdits& edits = frame.GetEdits();
    const Bytes grown = GrowKeepingTheField(frame, kFirst);
    EXPECT_FALSE(Write(frame, kFirst, 1));
    EXPECT_TRUE(Write(frame, kFirst, 0));
    edits.Begin(frame, kFirst, "0");
    edits.End(frame);
    EXPECT_TRUE(Write(frame, kFirst, 1));
    EXPECT_TRUE(Write(frame, kFirst, 0));
    // The field's value takes back that write, which changes nothing, before the edit that grew the frame.
    EXPECT_TRUE(edits.TakeBack(frame, kFirst, "0", "0"));
    EXPECT_EQ(BytesOf(frame), grown);
}

TEST(FrameEdits, TheReverseOfATakingBackGoesBeforeAnOlderEditThatTheValueWouldTakeBack)
{
    // A field 5 → 0 → 7, then a write that leaves it reading 5 in another frame, as a number that clamps does.
    KFrameData frame;
    frame.SetByte(0, 5);
    KFrameEdits& edits = frame.GetEdits();
    EXPECT_FALSE(Write(frame, kFirst, 0));
    EXPECT_FALSE(Write(frame, kFirst, 7));
    edits.Begin(frame, kFirst, "7");
    frame.SetByte(0, 5);
    frame.SetLength(frame.GetLength() + 1);
    edits.End(frame);
    const Bytes last = BytesOf(frame);
    // Its round trip through 0 gives that frame back, rather than the one from before the field was first 0.
    EXPECT_TRUE(Write(frame, kFirst, 0));
    EXPECT_TRUE(Write(frame, kFirst, 5));
    EXPECT_EQ(BytesOf(frame), last);
}

TEST(FrameEdits, WritesWithoutALayoutInBetweenCountInTheirOrder)
{
    // A refused write of the first field, then one that grew the frame and left the field: the newest changed the
    // frame, and the value that the field has takes it back.
    KFrameData frame;
    const Bytes start = BytesOf(frame);
    KFrameEdits& edits = frame.GetEdits();
    edits.Begin(frame, kFirst, "0");
    edits.Begin(frame, kFirst, "0");
    frame.SetLength(frame.GetLength() + 4);
    edits.End(frame);
    EXPECT_TRUE(edits.TakeBack(frame, kFirst, "0", "0"));
    EXPECT_EQ(BytesOf(frame), start);

    // The second field grew the frame, then a refused write of it and an edit of the first field: with that edit taken
    // back, the second field's newest write still changed nothing, as when a layout came in between.
    for (const bool layoutBetween : {true, false}) {
        SCOPED_TRACE(layoutBetween);
        KFrameData other;
        KFrameEdits& its = other.GetEdits();
        const Bytes grown = GrowKeepingTheField(other, kSecond);
        its.Begin(other, kSecond, "0");
        if (layoutBetween)
            its.End(other);
        its.Begin(other, kFirst, "0");
        other.SetByte(0, 1);
        its.End(other);
        EXPECT_TRUE(its.TakeBack(other, kFirst, "0", "1"));
        EXPECT_TRUE(its.TakeBack(other, kSecond, "0", "0"));
        EXPECT_EQ(BytesOf(other), grown);
    }
}

TEST(FrameEdits, AValueThatTwoTakingsBackReplacedGivesTheNewerBack)
{
    // The field's edit taken back; then another edit of it that leaves it with the same value, taken back too. The
    // value that both takings back replaced is the reverse of either, and undoes the newer, as each write undoes the
    // last that it can: a round trip from the frame that the second edit left gives that frame back.
    KFrameData frame;
    KFrameEdits& edits = frame.GetEdits();
    EXPECT_FALSE(Write(frame, kFirst, 1));
    EXPECT_TRUE(Write(frame, kFirst, 0));
    edits.End(frame);
    edits.Begin(frame, kFirst, "0");
    frame.SetByte(0, 1);
    frame.SetLength(frame.GetLength() + 2);
    edits.End(frame);
    const Bytes second = BytesOf(frame);
    for (int trip = 0; trip < 2; ++trip) {
        EXPECT_TRUE(edits.TakeBack(frame, kFirst, "0", "1"));
        edits.End(frame);
        EXPECT_TRUE(edits.TakeBack(frame, kFirst, "1", "0"));
        edits.End(frame);
        EXPECT_EQ(BytesOf(frame), second) << trip;
    }
}

TEST(FrameEdits, AFrameKeepsAFewAndAllFramesTogetherKeepTheirNewestWithinTheirSize)
{
    KFrameData frame;
    for (uint8_t value = 1; value <= KFrameEdits::kMaxPerFrame + 2; ++value)
        Write(frame, {value, ProtocolId::IPv4, 0}, value);
    EXPECT_EQ(frame.GetEdits().GetCount(), KFrameEdits::kMaxPerFrame);

    // A field's writes in a row beyond them still lead from the frame that they began on.
    KFrameData run;
    const Bytes begun = BytesOf(run);
    for (uint8_t value = 1; value <= 2 * KFrameEdits::kMaxPerFrame; ++value)
        EXPECT_FALSE(Write(run, kFirst, value));
    EXPECT_EQ(run.GetEdits().GetCount(), KFrameEdits::kMaxPerFrame);
    EXPECT_TRUE(Write(run, kFirst, 0));
    EXPECT_EQ(BytesOf(run), begun);

    // Of a field's writes that changed nothing, as many are kept, whatever other fields had; beyond them the field's
    // value takes the older edit back.
    KFrameData refused;
    const Bytes grown = GrowKeepingTheField(refused, kFirst);
    for (size_t write = 0; write <= KFrameEdits::kMaxPerFrame; ++write) {
        WriteNothing(refused, kFirst);
        WriteNothing(refused, kSecond);
    }
    for (size_t write = 0; write < KFrameEdits::kMaxPerFrame; ++write)
        EXPECT_TRUE(refused.GetEdits().TakeBack(refused, kFirst, "0", "0"));
    EXPECT_EQ(BytesOf(refused), grown);
    EXPECT_TRUE(refused.GetEdits().TakeBack(refused, kFirst, "0", "0"));
    EXPECT_EQ(refused.GetLength(), KFrameData::kMinLength);

    // A copy starts without any, and a frame that goes takes its own along.
    const size_t kept = KFrameEdits::GetTotalSize();
    {
        KFrameData copy(frame);
        EXPECT_EQ(copy.GetEdits().GetCount(), 0u);
        KFrameData other;
        Write(other, kFirst, 1);
        EXPECT_GT(KFrameEdits::GetTotalSize(), kept);
    }
    EXPECT_EQ(KFrameEdits::GetTotalSize(), kept);

    // So many frames outgrow the size, and the oldest edits of all go first.
    std::vector<std::unique_ptr<KFrameData>> frames;
    do {
        frames.push_back(std::make_unique<KFrameData>());
        Write(*frames.back(), kFirst, 1);
        ASSERT_LE(KFrameEdits::GetTotalSize(), KFrameEdits::kMaxSize);
    } while (frames.front()->GetEdits().GetCount() > 0 &&
             frames.size() < KFrameEdits::kMaxSize / (2 * KFrameData::kMinLength));
    EXPECT_EQ(frame.GetEdits().GetCount(), 0u);
    EXPECT_EQ(frames.front()->GetEdits().GetCount(), 0u);
    EXPECT_EQ(frames.back()->GetEdits().GetCount(), 1u);
    EXPECT_TRUE(Write(*frames.back(), kFirst, 0));
}
