#include "tests/packetbuilder/protocols/support/RoundTrip.h"

#include "packetbuilder/protocols/fields/FieldNumber.h"

#include <algorithm>

namespace {

void ListNumeric(const KOMMutableArray<KEntryDescData>& fields, KFieldPath& path, std::vector<KFieldPath>& found)
{
    for (KEntryDescData* field : fields) {
        path.ids.push_back(field->GetFieldId());
        const bool numeric =
            field->GetKind() == NIPB::FieldKind::Number || field->GetKind() == NIPB::FieldKind::BitField;
        if (numeric && field->GetFlags().editable && !field->GetFlags().automatic && field->GetBitLength() <= 64)
            found.push_back(path);
        ListNumeric(field->GetChildren(), path, found);
        path.ids.pop_back();
    }
}

} // namespace

const char* GetRoundTripName(KRoundTrip outcome)
{
    switch (outcome) {
    case KRoundTrip::Same: return "same";
    case KRoundTrip::Changed: return "changed";
    case KRoundTrip::Shorter: return "shorter";
    case KRoundTrip::Longer: return "longer";
    case KRoundTrip::Padded: return "padded";
    case KRoundTrip::Gone: return "gone";
    }
    return "";
}

void KRoundTripper::Settle(std::span<const uint8_t> bytes)
{
    mBench.Load(bytes);
    mBench.engine.Recalculate();
}

Bytes KRoundTripper::VisibleBytes() const
{
    const auto bytes = mBench.frame->GetRawBytes().first(mBench.frame->GetLength());
    return {bytes.begin(), bytes.end()};
}

std::vector<KFieldPath> KRoundTripper::ListNumericFields()
{
    std::vector<KFieldPath> found;
    for (size_t index = 0; index < mBench.engine.GetLayerCount(); ++index) {
        KProtocol& layer = *mBench.engine.GetLayer(index);
        KEntryDescDataList& list = mLists[layer.GetId()];
        list.Rebuild(&layer);
        KFieldPath path{index, layer.GetId(), {}};
        ListNumeric(list, path, found);
    }
    return found;
}

std::vector<uint64_t> KRoundTripper::OtherValues(const KFieldPath& path)
{
    const KEntryDescData* field = Find(path);
    const std::optional<uint64_t> old = Read(path);
    if (!field || !old)
        return {};
    const uint64_t max = MaxFieldNumber(field->GetBitLength());
    std::vector<uint64_t> values;
    for (const uint64_t value : {(*old + 1) & max, uint64_t{0}, max, (*old ^ 0x5A5A5A5A5A5A5A5A) & max}) {
        if (value != *old && std::ranges::find(values, value) == values.end())
            values.push_back(value);
    }
    return values;
}

std::optional<KFieldPath> KRoundTripper::FindField(ProtocolId protocol, std::initializer_list<std::string_view> names)
{
    const std::vector<ProtocolId> layers = mBench.Chain();
    const auto layer = std::ranges::find(layers, protocol);
    if (layer == layers.end())
        return std::nullopt;
    KFieldPath path{static_cast<size_t>(layer - layers.begin()), protocol, {}};
    KEntryDescDataList& list = mLists[protocol];
    list.Rebuild(mBench.engine.GetLayer(path.layer));
    const KOMMutableArray<KEntryDescData>* fields = &list;
    for (const std::string_view name : names) {
        const auto found = std::ranges::find_if(
            *fields, [&](const KEntryDescData* field) { return field->GetName().c_str() == name; });
        if (found == fields->end())
            return std::nullopt;
        path.ids.push_back((*found)->GetFieldId());
        fields = &(*found)->GetChildren();
    }
    return path;
}

KEntryDescData* KRoundTripper::Find(const KFieldPath& path)
{
    KProtocol* layer = mBench.engine.GetLayer(path.layer);
    if (!layer || layer->GetId() != path.protocol)
        return nullptr;
    KEntryDescDataList& list = mLists[layer->GetId()];
    list.Rebuild(layer);
    const KOMMutableArray<KEntryDescData>* fields = &list;
    KEntryDescData* found = nullptr;
    for (const FieldId id : path.ids) {
        const auto match = std::ranges::find(*fields, id, &KEntryDescData::GetFieldId);
        if (match == fields->end())
            return nullptr;
        found = *match;
        fields = &found->GetChildren();
    }
    return found;
}

bool KRoundTripper::Write(const KFieldPath& path, uint64_t value)
{
    KEntryDescData* field = Find(path);
    if (!field || !SetFieldNumber(field->GetValue(), value))
        return false;
    mBench.engine.GetLayer(path.layer)->WriteField(field->GetFieldId(), field->GetValue());
    mBench.engine.Recalculate();
    return true;
}

std::optional<uint64_t> KRoundTripper::Read(const KFieldPath& path)
{
    const KEntryDescData* field = Find(path);
    return field ? std::optional(GetFieldNumber(field->GetValue())) : std::nullopt;
}

KRoundTrip KRoundTripper::Run(std::span<const uint8_t> bytes, const KFieldPath& path, uint64_t value)
{
    Settle(bytes);
    return Run(path, value);
}

KRoundTrip KRoundTripper::Run(const KFieldPath& path, uint64_t value, bool selectAgain)
{
    const Bytes before = VisibleBytes();
    const std::optional<uint64_t> old = Read(path);
    if (!old || !Write(path, value))
        return KRoundTrip::Gone;
    if (selectAgain)
        SelectAgain();
    if (!Write(path, *old))
        return KRoundTrip::Gone;
    return CompareWith(before);
}

KRoundTrip KRoundTripper::RunInReverse(const KFieldPath& a, uint64_t aValue, const KFieldPath& b, uint64_t bValue,
                                       bool selectAgain)
{
    const Bytes before = VisibleBytes();
    const std::optional<uint64_t> oldA = Read(a);
    if (!oldA || !Write(a, aValue))
        return KRoundTrip::Gone;
    const std::optional<uint64_t> oldB = Read(b);
    if (!oldB || !Write(b, bValue))
        return KRoundTrip::Gone;
    // Where B leaves the field reading A's old value, and B back changes that, A back is the reverse of B back too, and
    // the newer goes first.
    const std::optional<uint64_t> readB = Read(b);
    const Bytes expected = a == b && readB == oldA && readB != oldB ? VisibleBytes() : before;
    if (selectAgain)
        SelectAgain();
    if (!Write(b, *oldB))
        return KRoundTrip::Gone;
    if (selectAgain)
        SelectAgain();
    if (!Write(a, *oldA))
        return KRoundTrip::Gone;
    return CompareWith(expected);
}

KRoundTrip KRoundTripper::RunBeside(std::span<const uint8_t> other, const KFieldPath& path, uint64_t value)
{
    const Bytes before = VisibleBytes();
    const std::optional<uint64_t> old = Read(path);
    if (!old || !Write(path, value))
        return KRoundTrip::Gone;
    const KRef<KFrameData> shown = MakeRef<KFrameData>();
    shown->SetRawBytes(other);
    mBench.engine.Parse(shown.Get());
    mBench.engine.Recalculate();
    if (const std::optional<uint64_t> its = Read(path); its && Write(path, value))
        Write(path, *its);
    mBench.engine.Parse(mBench.frame.Get());
    if (!Write(path, *old))
        return KRoundTrip::Gone;
    return CompareWith(before);
}

KRoundTrip KRoundTripper::CompareWith(const Bytes& before) const
{
    const Bytes after = VisibleBytes();
    if (after.size() > before.size() && std::equal(before.begin(), before.end(), after.begin()) &&
        std::all_of(after.begin() + before.size(), after.end(), [](uint8_t byte) { return byte == 0; }))
        return KRoundTrip::Padded;
    if (after.size() != before.size())
        return after.size() < before.size() ? KRoundTrip::Shorter : KRoundTrip::Longer;
    return after == before ? KRoundTrip::Same : KRoundTrip::Changed;
}

void KRoundTripper::SelectAgain()
{
    mBench.engine.Parse(nullptr);
    mBench.engine.Parse(mBench.frame.Get());
}

void KRoundTripper::RunAll(std::span<const uint8_t> bytes,
                           const std::function<void(const KFieldPath&, uint64_t, KRoundTrip)>& report)
{
    Settle(bytes);
    for (const KFieldPath& path : ListNumericFields()) {
        Settle(bytes);
        for (const uint64_t value : OtherValues(path))
            report(path, value, Run(bytes, path, value));
    }
}
