#include "tests/packetbuilder/protocols/LayerTest.h"

namespace {

/// A header of one-byte fields, in which a zero names one more field behind it.
class KChainedBytes final : public KProtocol {
public:
    explicit KChainedBytes(KIProtocolContext& context) : KProtocol(*FindProtocolTraits(Id::Btp), context) {}

    void UpdateFromFrame() override {}
    bool Validate() override { return true; }
    uint32_t GetHeaderLength() const override
    {
        uint32_t length = 1;
        while (length < KFrameData::kMaxLength && ReadBits((length - 1) * 8, 8) == 0)
            ++length;
        return length;
    }
    size_t GetFieldCount() override { return GetHeaderLength(); }
    FieldId GetFieldId(size_t ordinal) override { return ordinal < GetFieldCount() ? ordinal : kNoField; }
    KRef<KEntryDescData> CreateEntryDescriptor(FieldId) override { return nullptr; }
    bool ReadField(FieldId, KEntryDescData&) override { return false; }
    bool ReadValue(FieldId, KOMValue&) override { return false; }
    bool WriteValue(FieldId, KOMValue&) override { return false; }

protected:
    std::vector<KFieldPlace> ListFields() override
    {
        std::vector<KFieldPlace> fields;
        for (uint32_t i = 0; i < GetHeaderLength(); ++i)
            fields.push_back({i, i * 8, 8});
        return fields;
    }
};

using FieldCount = KLayerTest;

TEST_F(FieldCount, ZerosThatNameAFurtherFieldNeitherGrowTheFrameNorTakeTheDataAlongWhenItGoes)
{
    Bytes data(60, 0x55);
    data[0] = 1;
    Load(data);
    const KRef<KChainedBytes> layer = MakeRef<KChainedBytes>(*this);
    layer->SetFrame(frame.Get());
    layer->RememberFieldCount();

    frame->SetByte(0, 0);
    EXPECT_TRUE(layer->AdjustFieldCount());
    EXPECT_EQ(Slice(0, 3), (Bytes{0, 0, 0x55}));
    EXPECT_EQ(frame->GetLength(), 61u);
    // As in the next round of a layout, which the longer frame brings about.
    layer->RememberFieldCount();
    EXPECT_FALSE(layer->AdjustFieldCount());
    EXPECT_EQ(frame->GetLength(), 61u);
    layer->RememberFieldCount();

    // The third field read a byte of the data, which stays where it was when the field goes.
    frame->SetByte(0, 1);
    EXPECT_TRUE(layer->AdjustFieldCount());
    EXPECT_EQ(FrameBytes(), data);
    layer->RememberFieldCount();
    frame->SetByte(0, 0);
    EXPECT_TRUE(layer->AdjustFieldCount());
    data.insert(data.begin(), 0);
    data[1] = 0;
    EXPECT_EQ(FrameBytes(), data);
}

TEST_F(FieldCount, WithoutAFrameNothingIsAdjusted)
{
    const KRef<KChainedBytes> layer = MakeRef<KChainedBytes>(*this);
    layer->RememberFieldCount();
    EXPECT_FALSE(layer->AdjustFieldCount());
}

} // namespace
