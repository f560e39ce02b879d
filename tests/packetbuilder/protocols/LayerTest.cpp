#include "tests/packetbuilder/protocols/LayerTest.h"

namespace {

KEntryDescData* FindField(const KOMMutableArray<KEntryDescData>& fields, FieldId id)
{
    for (KEntryDescData* field : fields) {
        if (KEntryDescData* found = field->GetFieldId() == id ? field : FindField(field->GetChildren(), id))
            return found;
    }
    return nullptr;
}

uint32_t OnesComplementSum(const Bytes& bytes, uint32_t sum = 0)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        sum += i % 2 ? bytes[i] : bytes[i] << 8;
    while (sum > 0xFFFF)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return sum;
}

} // namespace

Bytes UdpFrame()
{
    return FromHex("020000000002 020000000001 0800  4500 0020 0001 0000 4011 f978 c0a80001 c0a80002"
                   "04d2 162e 000c caff  44415441  0000 0000 0000 0000 0000 0000 0000");
}

Bytes TcpFrame()
{
    return FromHex("020000000002 020000000001 0800  4500 002e 0001 0000 4006 f975 c0a80001 c0a80002"
                   "04d2 162e 00000001 00000002 5018 1000 49cc 0000  44415441 2121");
}

bool KLayerTest::Write(Id layer, FieldId field, uint64_t number)
{
    KOMNumber value(number);
    const bool written = engine.FindLayer(layer) && engine.FindLayer(layer)->WriteField(field, value);
    engine.Recalculate();
    return written;
}

void KLayerTest::Choose(Id layer, FieldId field, const char* text)
{
    KEntryDescData* descriptor = Field(layer, field);
    ASSERT_TRUE(descriptor) << field;
    descriptor->SetValueFrom(KOMString(text));
    EXPECT_TRUE(engine.FindLayer(layer)->WriteField(field, descriptor->GetValue())) << text;
    engine.Recalculate();
}

void KLayerTest::Switch(Id layer, Calculation calculation, bool on)
{
    engine.FindLayer(layer)->Switch(calculation, on);
    engine.Recalculate();
}

KEntryDescData* KLayerTest::Field(Id layer, FieldId field)
{
    EXPECT_TRUE(mLists[layer].Rebuild(engine.FindLayer(layer)));
    return FindField(mLists[layer], field);
}

Bytes KLayerTest::Slice(size_t offset, size_t count) const
{
    Bytes bytes(count);
    frame->GetBytes(offset, bytes);
    return bytes;
}

std::string KLayerTest::PayloadText() const
{
    const KRef<KOMData> payload = engine.GetPayload();
    return {payload->GetBytes().begin(), payload->GetBytes().end()};
}

testing::AssertionResult KLayerTest::HasRightChecksums(size_t ip) const
{
    const size_t header = (frame->GetByte(ip) & 0xF) * 4;
    const size_t length = Word(ip + 2) - header;
    if (OnesComplementSum(Slice(ip, header)) != 0xFFFF)
        return testing::AssertionFailure() << "the IPv4 checksum is wrong";
    const uint32_t pseudoHeader = OnesComplementSum(Slice(ip + 12, 8), frame->GetByte(ip + 9) + length);
    if (OnesComplementSum(Slice(ip + header, length), pseudoHeader) != 0xFFFF)
        return testing::AssertionFailure() << "the transport checksum is wrong";
    return testing::AssertionSuccess();
}
