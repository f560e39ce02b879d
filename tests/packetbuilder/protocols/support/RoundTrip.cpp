#include "tests/packetbuilder/protocols/support/RoundTrip.h"

#include "packetbuilder/protocols/fields/FieldNumber.h"

#include <algorithm>
#include <tuple>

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
    case KRoundTrip::Reencoded: return "reencoded";
    case KRoundTrip::Overwritten: return "overwritten";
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

bool KRoundTripper::KeptTheRule(const KFieldPath& path, KRoundTrip outcome) const
{
    switch (outcome) {
    case KRoundTrip::Same:
    // Nothing to write back.
    case KRoundTrip::Overwritten:
    case KRoundTrip::Gone:
    // The least length that a longer header brought outlasts it, as it always has.
    case KRoundTrip::Padded:
    // Only the value is written back, not the bytes that held it.
    case KRoundTrip::Reencoded: return true;
    default:
        // A layer that comes back takes whatever room there is, as a new one does; a typed length resizes the frame,
        // what its layer holds, or a part of a header, which gets no bytes of its own; and a known DoIP payload type
        // brings a payload of its least length, which the old type doesn't take back.
        return !mEditedTheHeadersAlone ||
               (path.protocol == ProtocolId::DoIp && path.ids.back() == NIPB::NToken::kDoIpPayloadType);
    }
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

std::map<FieldId, uint32_t> KRoundTripper::GetFieldSizes(const KFieldPath& path)
{
    std::map<FieldId, uint32_t> sizes;
    KProtocol* layer = mBench.engine.GetLayer(path.layer);
    if (!layer || layer->GetId() != path.protocol)
        return sizes;
    KEntryDescDataList& list = mLists[path.protocol];
    list.Rebuild(layer);
    for (const KEntryDescData* field : list)
        sizes[field->GetFieldId()] = field->GetBitLength();
    return sizes;
}

bool KRoundTripper::Resizes(const std::map<FieldId, uint32_t>& before, const std::map<FieldId, uint32_t>& after)
{
    return std::ranges::any_of(before, [&](const auto& field) {
        const auto found = after.find(field.first);
        return found != after.end() && found->second != field.second;
    });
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
    const auto layout = [&] {
        const uint32_t payloadLength = mBench.engine.GetPayloadLength();
        const size_t payloadEnd = mBench.engine.GetPayloadOffset() + payloadLength;
        return std::tuple(mBench.Chain(), payloadLength,
                          mBench.frame->GetLength() - std::min(payloadEnd, mBench.frame->GetLength()));
    };
    // A typed length gives the layer more or less to hold, and the automatic lengths inside follow it.
    const auto lengths = [&] {
        const KProtocol* layer = mBench.engine.GetLayer(path.layer);
        return layer ? std::pair(layer->GetHeaderLength(), layer->GetPayloadLength()) : std::pair(0u, 0u);
    };
    const auto layoutBefore = layout();
    const auto [headerLength, payloadLength] = lengths();
    const std::map<FieldId, uint32_t> sizesBefore = GetFieldSizes(path);
    const std::optional<uint64_t> old = Read(path);
    if (!old || !Write(path, value))
        return KRoundTrip::Gone;
    const auto [headerLengthAfter, payloadLengthAfter] = lengths();
    const bool typedLength = headerLengthAfter == headerLength && payloadLengthAfter != payloadLength;
    mEditedTheHeadersAlone = !typedLength && layout() == layoutBefore && !Resizes(sizesBefore, GetFieldSizes(path));
    if (const std::optional<uint64_t> written = Read(path); !written || *written != value)
        return written ? KRoundTrip::Overwritten : KRoundTrip::Gone;
    if (selectAgain) {
        mBench.engine.Parse(nullptr);
        mBench.engine.Parse(mBench.frame.Get());
    }
    if (!Write(path, *old))
        return KRoundTrip::Gone;
    const Bytes after = VisibleBytes();
    if (after.size() > before.size() && std::equal(before.begin(), before.end(), after.begin()) &&
        std::all_of(after.begin() + before.size(), after.end(), [](uint8_t byte) { return byte == 0; }))
        return KRoundTrip::Padded;
    if (after.size() != before.size())
        return after.size() < before.size() ? KRoundTrip::Shorter : KRoundTrip::Longer;
    if (after == before)
        return KRoundTrip::Same;
    const KEntryDescData* field = Find(path);
    if (!field)
        return KRoundTrip::Changed;
    const size_t first = (mBench.engine.GetLayer(path.layer)->GetBitOffset() + field->GetBitPosition()) / 8;
    const size_t end = first + field->GetByteCount() + 1;
    const size_t firstChange = std::mismatch(before.begin(), before.end(), after.begin()).first - before.begin();
    const size_t lastChange = before.rend() - std::mismatch(before.rbegin(), before.rend(), after.rbegin()).first - 1;
    return firstChange >= first && lastChange < end ? KRoundTrip::Reencoded : KRoundTrip::Changed;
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
