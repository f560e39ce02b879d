// Lays out any bytes, and then edits the frame in every way that the windows can.

#include "packetbuilder/protocols/base/EntryDescDataList.h"
#include "packetbuilder/protocols/fields/FieldNumber.h"
#include "tests/packetbuilder/protocols/support/Workbench.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxEdits = 12;

void Require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", rule);
        std::abort();
    }
}

/// Reads all that the outline shows of the fields.
void Collect(const KOMMutableArray<KEntryDescData>& fields, std::vector<KEntryDescData*>& all)
{
    for (KEntryDescData* field : fields) {
        field->GetValue().ToText();
        field->GetInterpretationText();
        field->IsValid();
        all.push_back(field);
        Collect(field->GetChildren(), all);
    }
}

class KSession : KWorkbench {
public:
    explicit KSession(FuzzedDataProvider& input) : mInput(input) {}

    void Run()
    {
        settings.busProtocol = mInput.ConsumeBool() ? BusProtocol::Wlan : BusProtocol::Ethernet;
        const Bytes bytes = MakeBytes();
        CheckThatLayoutKeepsTheBytes(bytes);

        settings.automaticChecksum = settings.automaticLength = true;
        Load(bytes);
        for (int i = 0; i < kMaxEdits && mInput.remaining_bytes() > 0; ++i) {
            Edit();
            engine.Recalculate();
            CheckLayout();
        }
    }

private:
    size_t Pick(size_t count) { return mInput.ConsumeIntegralInRange<size_t>(0, count - 1); }

    /// A default packet gets the fuzzer past the outer headers; it may overwrite all of it.
    Bytes MakeBytes()
    {
        Bytes bytes = DefaultPacket(AllProtocols()[Pick(AllProtocols().size())].id);
        if (mInput.ConsumeBool())
            bytes.resize(mInput.ConsumeIntegralInRange(KFrameData::kMinLength, KFrameData::kMaxLength));
        const size_t offset = Pick(bytes.size());
        mInput.ConsumeData(bytes.data() + offset, Pick(bytes.size() - offset + 1));
        return bytes;
    }

    void CheckThatLayoutKeepsTheBytes(Bytes bytes)
    {
        settings.automaticChecksum = settings.automaticLength = false;
        Load(bytes);
        engine.Recalculate();
        engine.Parse(frame.Get());
        Require(resizes == 0 || frame->GetLength() > bytes.size(), "only a real change is reported");
        bytes.resize(std::max(bytes.size(), frame->GetLength()));
        Require(FrameBytes() == bytes, "with the switches off the bytes stay, or are filled up with zeros");
    }

    void CheckLayout()
    {
        const Bytes bytes = FrameBytes();
        Require(bytes.size() >= KFrameData::kMinLength && bytes.size() <= KFrameData::kMaxLength,
                "the length is in range");
        const size_t payload = engine.GetPayloadLength();
        Require(payload == 0 || engine.GetPayloadOffset() + payload <= bytes.size(), "the payload lies in the frame");

        resizes = 0;
        engine.Recalculate();
        Require(FrameBytes() == bytes && resizes == 0, "one recalculation settles the frame");
    }

    void Edit()
    {
        KProtocol& layer = *engine.GetLayer(Pick(engine.GetLayerCount()));
        switch (Pick(10)) {
        case 0: return engine.SetFrameLength(mInput.ConsumeIntegral<int16_t>());
        case 1: return void(engine.SetPayloadLength(mInput.ConsumeIntegral<int16_t>()));
        case 2: return void(engine.SetPayload(mInput.ConsumeBytes<uint8_t>(Pick(2000))));
        case 3: return engine.SetFrameBytes(MakeBytes());
        case 4: return Toggle(layer, Calculation::Checksum, kLayerHasChecksum);
        case 5: return Toggle(layer, Calculation::Length, kLayerHasLength);
        default: return EditField(layer);
        }
    }

    static void Toggle(KProtocol& layer, Calculation calculation, uint32_t flag)
    {
        if (layer.GetLayerFlags() & flag)
            layer.Switch(calculation, !layer.IsSwitchedOn(calculation));
    }

    void EditField(KProtocol& layer)
    {
        KEntryDescDataList& list = mLists[layer.GetId()];
        Require(list.Rebuild(&layer), "every field has a descriptor");
        std::vector<KEntryDescData*> fields;
        Collect(list, fields);
        if (fields.empty())
            return;

        KEntryDescData& field = *fields[Pick(fields.size())];
        const KComboEntryStringList& choices = field.GetDropList();
        if (!choices.IsEmpty() && mInput.ConsumeBool())
            field.SetValueFrom(KOMString(choices.At(Pick(choices.Count()))->GetText()));
        else if (!SetFieldNumber(field.GetValue(), mInput.ConsumeIntegral<uint64_t>() >> Pick(64)))
            field.GetValue().FromText(mInput.ConsumeRandomLengthString(200).c_str());
        layer.WriteField(field.GetFieldId(), field.GetValue());
    }

    FuzzedDataProvider& mInput;
    std::map<ProtocolId, KEntryDescDataList> mLists;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    KSession(input).Run();
    return 0;
}
