// Lays out any bytes, and then edits the frame in every way that the windows can.

#include "CapturedFrames.h"
#include "packetbuilder/persistence/FrameRecord.h"
#include "packetbuilder/protocols/base/EntryDescDataList.h"
#include "packetbuilder/protocols/fields/FieldNumber.h"
#include "tests/host/packetlib/support/Samples.h"
#include "tests/packetbuilder/protocols/support/RoundTrip.h"
#include "tests/packetbuilder/protocols/support/Workbench.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxEdits = 8;
constexpr int kMaxDamages = 4;

// Aborting makes the fuzzer keep the input that broke the rule, and the printed text tells which
// of the many checks it was.
void Require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", rule);
        std::abort();
    }
}

struct StartFrame {
    BusProtocol bus;
    Bytes bytes;
};

/// Sound frames of every protocol and most kinds of message, which plain bytes would take hours to reach, and frames of
/// real captures, with what real senders put in.
std::vector<StartFrame> MakeStartFrames()
{
    std::vector<StartFrame> frames;
    // The cast relies on a sample's link and BusProtocol using the same numbers.
    for (const Sample& sample : Samples())
        frames.push_back({static_cast<BusProtocol>(sample.Link()), sample.Build().GetBytes()});
    KWorkbench bench;
    for (const BusProtocol bus : {BusProtocol::Ethernet, BusProtocol::Wlan}) {
        bench.settings.busProtocol = bus;
        for (const KProtocolTraits& protocol : AllProtocols())
            frames.push_back({bus, bench.DefaultPacket(protocol.id)});
    }
    for (CapturedFrame& captured : ReadCapturedFrames(LUMBRA_CAPTURED_FRAMES))
        frames.push_back({captured.bus, std::move(captured.bytes)});
    return frames;
}

// Lists a field before its children, at any depth. The result points into the given list, so it
// must not be used once that list is gone.
void Flatten(const KOMMutableArray<KEntryDescData>& fields, std::vector<KEntryDescData*>& all)
{
    for (KEntryDescData* field : fields) {
        all.push_back(field);
        Flatten(field->GetChildren(), all);
    }
}

// One run on one input: a start frame is picked and damaged, then either only laid out or edited
// and checked. Each choice is drawn from the input in turn, so adding, removing or reordering a
// draw changes what a saved input does. The settings, engine and frame come from the workbench,
// and a fresh session for each input keeps one run's edits out of the next.
class KSession : KWorkbench {
public:
    explicit KSession(FuzzedDataProvider& input) : mInput(input) {}

    void Run()
    {
        // The bus is set before either check loads the bytes, so that they are taken as a frame of
        // the bus they were made for.
        const StartFrame& start = PickStartFrame();
        settings.busProtocol = start.bus;
        const Bytes bytes = Damage(start.bytes);
        if (mInput.ConsumeBool())
            CheckThatLayoutKeepsTheBytes(bytes);
        else
            CheckEditing(bytes);
    }

private:
    // Gives an index from 0 to count - 1. The count must not be 0, as count - 1 would wrap to the
    // largest size_t. Once the input is used up the answer is 0, the first choice.
    size_t Pick(size_t count) { return mInput.ConsumeIntegralInRange<size_t>(0, count - 1); }

    const StartFrame& PickStartFrame()
    {
        // Built on first use and kept for the whole process, since building them for each input
        // would slow every run.
        static const std::vector<StartFrame> frames = MakeStartFrames();
        return frames[Pick(frames.size())];
    }

    /// From a byte here and there to all of them.
    Bytes Damage(Bytes bytes)
    {
        // Cuts the frame or fills it up with zeros, to any length that a frame may have.
        if (mInput.ConsumeBool())
            bytes.resize(mInput.ConsumeIntegralInRange(KFrameData::kMinLength, KFrameData::kMaxLength));
        for (size_t count = Pick(kMaxDamages + 1); count > 0; --count) {
            const size_t offset = Pick(bytes.size());
            // Overwrites in place and never past the end: at offset 10 of 60 bytes, Pick(51)
            // allows at most 50. If less input is left, only that many bytes change.
            mInput.ConsumeData(bytes.data() + offset, mInput.ConsumeBool() ? Pick(bytes.size() - offset + 1) : 1);
        }
        return bytes;
    }

    void CheckThatLayoutKeepsTheBytes(Bytes bytes)
    {
        // Both switches must be off before the load, or the recalculation could rightly write
        // checksums and lengths into the bytes.
        settings.automaticChecksum = settings.automaticLength = false;
        Load(bytes);
        engine.Recalculate();
        engine.Parse(frame.Get());
        Require(resizes == 0 || frame->GetLength() > bytes.size(), "only a real change is reported");
        // A frame that grew from 60 to 64 bytes must hold the old 60 and then four zeros. The max
        // keeps the expected bytes from shrinking along with the frame.
        bytes.resize(std::max(bytes.size(), frame->GetLength()));
        Require(FrameBytes() == bytes, "with the switches off the bytes stay, or are filled up with zeros");
    }

    void CheckEditing(const Bytes& bytes)
    {
        Load(bytes);
        int edits = 0;
        // Makes at least one edit even when no input is left. The recalculation comes after each
        // edit and before the checks, which are about a recalculated frame.
        do {
            Edit();
            engine.Recalculate();
            CheckLengths();
        } while (++edits < kMaxEdits && mInput.remaining_bytes() > 0);
        CheckThatTheFrameIsSettled();
        CheckThatAnEditAndItsReverseGiveTheFrameBack();
    }

    void CheckLengths()
    {
        const size_t length = frame->GetLength();
        Require(length >= KFrameData::kMinLength && length <= KFrameData::kMaxLength, "the length is in range");
        const size_t payload = engine.GetPayloadLength();
        // A payload length of 0 stands for no payload, and then the offset isn't looked at.
        Require(payload == 0 || engine.GetPayloadOffset() + payload <= length, "the payload lies in the frame");
    }

    // Needs a frame that has just been recalculated. The bytes, layers and validity noted at the
    // start are what each later step is compared with.
    void CheckThatTheFrameIsSettled()
    {
        const Bytes bytes = FrameBytes();
        const auto chain = Chain();
        const bool valid = frame->IsValid();
        // Forgets the resizes that the edits caused. It isn't reset again below, so the last check
        // of it covers the selections in between as well.
        resizes = 0;
        engine.Recalculate();
        Require(FrameBytes() == bytes && resizes == 0, "one recalculation settles the frame");

        // As when it is shown again, with another frame selected in between or not.
        for (const bool another : {false, true}) {
            if (another)
                engine.Parse(nullptr);
            engine.Parse(frame.Get());
            Require(FrameBytes() == bytes, "an edited frame keeps its bytes when it is selected again");
            Require(Chain() == chain && frame->IsValid() == valid, "it keeps its layers and its validity too");
        }
        engine.Recalculate();
        Require(FrameBytes() == bytes && resizes == 0,
                "and the next recalculation writes nothing that no edit asked for");

        // As when the configuration is saved and loaded: the file keeps the bytes alone, and the layers read them
        // afresh.
        const KRef<KFrameData> loaded = KFrameRecord::Of(*frame).ToFrame(settings.busProtocol);
        engine.Parse(loaded.Get());
        Require(std::ranges::equal(loaded->GetRawBytes().first(loaded->GetLength()),
                                   frame->GetRawBytes().first(frame->GetLength())),
                "a saved frame loads with its bytes");
        Require(Chain() == chain, "and its layers");
        // The engine returns to the edited frame before the loaded one goes out of scope, and the
        // round trips that follow work on the edited one.
        engine.Parse(frame.Get());
    }

    void CheckThatAnEditAndItsReverseGiveTheFrameBack()
    {
        // Works on this very session, so the round trips start from the frame as the edits left
        // it.
        KRoundTripper tripper(*this);
        const std::vector<KFieldPath> fields = tripper.ListNumericFields();
        if (fields.empty())
            return;
        const KFieldPath& field = fields[Pick(fields.size())];
        const std::optional<uint64_t> value = PickOtherValue(tripper, field);
        if (!value)
            return;
        // Perhaps with another frame looked at in between. Made again, the round trip gives the frame back once more.
        const bool selectAgain = mInput.ConsumeBool();
        for (int trip = 0; trip < 2; ++trip) {
            Require(KRoundTripper::GaveTheFrameBack(tripper.Run(field, *value, selectAgain)),
                    "an edit and its reverse give the frame back");
        }

        // This may be the same field again, which tests two edits of one field. Both values are
        // picked now, after the round trips above.
        const KFieldPath& other = fields[Pick(fields.size())];
        const std::optional<uint64_t> otherValue = PickOtherValue(tripper, other);
        const std::optional<uint64_t> firstValue = PickOtherValue(tripper, field);
        if (otherValue && firstValue)
            Require(KRoundTripper::GaveTheFrameBack(
                        tripper.RunInReverse(field, *firstValue, other, *otherValue, mInput.ConsumeBool())),
                    "edits undone in reverse order give the frame back");
    }

    // Empty when the field has no other value to offer, and the caller then skips its check.
    std::optional<uint64_t> PickOtherValue(KRoundTripper& tripper, const KFieldPath& field)
    {
        const std::vector<uint64_t> values = tripper.OtherValues(field);
        if (values.empty())
            return std::nullopt;
        // Half the time a listed value, otherwise any 64 bits, which may be far more than the
        // field is meant to hold.
        const uint64_t value = mInput.ConsumeBool() ? values[Pick(values.size())] : mInput.ConsumeIntegral<uint64_t>();
        // Writing the value that the field has may take back an edit made before, and nothing gives that back but the
        // edit made again: so it makes no round trip.
        return value == tripper.Read(field) ? values.front() : value;
    }

    void Edit()
    {
        KProtocol& layer = *engine.GetLayer(Pick(engine.GetLayerCount()));
        // Cases 0 to 5 take one number each, and 6 to 9 fall to the default, so four picks in ten
        // edit a field.
        switch (Pick(10)) {
        // The signed 16 bits run from -32768 to 32767, so negative and oversized lengths are asked
        // for too. CheckLengths then requires that the frame's length is still in range.
        case 0: return engine.SetFrameLength(mInput.ConsumeIntegral<int16_t>());
        case 1: return void(engine.SetPayloadLength(mInput.ConsumeIntegral<int16_t>()));
        case 2: return void(engine.SetPayload(mInput.ConsumeBytes<uint8_t>(Pick(2000))));
        // The new bytes may come from a start frame of the other bus, while the session's bus
        // setting stays as it is.
        case 3: return engine.SetFrameBytes(Damage(mInput.ConsumeBool() ? PickStartFrame().bytes : FrameBytes()));
        case 4: return Toggle(layer, Calculation::Checksum, kLayerHasChecksum);
        case 5: return Toggle(layer, Calculation::Length, kLayerHasLength);
        default: return EditField(layer);
        }
    }

    // A layer without that checksum or length is left alone, so this edit may change nothing.
    static void Toggle(KProtocol& layer, Calculation calculation, uint32_t flag)
    {
        if (layer.GetLayerFlags() & flag)
            layer.Switch(calculation, !layer.IsSwitchedOn(calculation));
    }

    void EditField(KProtocol& layer)
    {
        // The list is kept for each protocol through the session, so Rebuild also meets one filled
        // earlier, perhaps from another layer of the same protocol.
        KEntryDescDataList& list = mLists[layer.GetId()];
        Require(list.Rebuild(&layer), "every field has a descriptor");
        std::vector<KEntryDescData*> fields;
        Flatten(list, fields);
        if (fields.empty())
            return;

        KEntryDescData& field = *fields[Pick(fields.size())];
        // The texts are thrown away. Making them is the test, as it must not crash on any value.
        field.GetValue().ToText();
        field.GetInterpretationText();
        const KComboEntryStringList& choices = field.GetDropList();
        if (!choices.IsEmpty() && mInput.ConsumeBool())
            field.SetValueFrom(KOMString(choices.At(Pick(choices.Count()))->GetText()));
        else if (!SetFieldNumber(field.GetValue(), mInput.ConsumeIntegral<uint64_t>() >> Pick(64)))
            field.GetValue().FromText(mInput.ConsumeRandomLengthString(200).c_str());
        // Runs even when the text was refused, so the layer also has to cope with whatever value a
        // failed read leaves.
        layer.WriteField(field.GetFieldId(), field.GetValue());
    }

    // Held by reference, so the provider must outlive the session.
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
