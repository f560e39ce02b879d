// How the frame follows a header whose fields come and go with its contents: an IPv6 next header that now names an
// extension header, an IPv4 header length that tells of options. A field that appears gets bytes of its own, so that
// the layer above stays as it was; one that vanishes takes its bytes along, unless it only moved behind those that
// appeared. Bytes that the edit wrote itself are left as they are, since they are what the user wants there: an option
// typed into the payload is read as one. So are the bytes of a header that only reads them another way, as long as
// before or with options that bring themselves.
//
// The reverse of an edit is not worked out here: the frame keeps its edits and gives itself back (KFrameEdits).

#include "packetbuilder/protocols/base/Protocol.h"

#include <algorithm>
#include <tuple>

namespace {

bool IsAmong(FieldId id, std::span<const KFieldPlace> fields)
{
    return std::ranges::find(fields, id, &KFieldPlace::id) != fields.end();
}

bool IsAmong(const KFieldPlace& field, std::span<const KFieldPlace> fields)
{
    return IsAmong(field.id, fields);
}

} // namespace

void KProtocol::RememberFieldCount(uint32_t enclosingLength)
{
    // Without a frame there are no bytes to remember, and the next adjustment has nothing to compare with.
    if (!mFrame)
        return mLayout.reset();
    // Most edits leave most headers alone, and reading one again costs far more than the copy.
    if (mLayout && KeepsItsHeader(*mLayout, enclosingLength)) {
        const auto bytes = GetLayerBytes();
        mLayout->bytes.assign(bytes.begin(), bytes.end());
        return;
    }
    Remember(ListHeaderFields(), enclosingLength);
}

void KProtocol::Remember(std::vector<KFieldPlace> fields, uint32_t enclosingLength)
{
    std::erase_if(mUnbacked, [&](FieldId id) { return !IsAmong(id, fields); });
    const auto form = GetFormBytes();
    const auto bytes = GetLayerBytes();
    mLayout = Layout{std::move(fields),
                     GetHeaderLength(),
                     enclosingLength,
                     {form.begin(), form.end()},
                     {bytes.begin(), bytes.end()}};
}

void KProtocol::ResetFieldCount()
{
    mLayout.reset();
    mUnbacked.clear();
    mExplicitLength.reset();
}

bool KProtocol::AdjustFieldCount()
{
    const uint32_t enclosingLength = GetEnclosingLength();
    if (!mFrame || !mLayout) {
        RememberFieldCount(enclosingLength);
        return false;
    }
    if (KeepsItsHeader(*mLayout, enclosingLength))
        return false;
    Layout before = std::move(*mLayout);
    mLayout.reset();
    const uint32_t payloadLength = LengthAfter(enclosingLength, before.headerLength);
    const size_t length = mFrame->GetLength();
    std::vector<KFieldPlace> fields = ReadFields();
    // A header as long as before reads its own bytes another way, and the layer above is where it was.
    if (fields == before.fields || GetHeaderLength() == before.headerLength) {
        Remember(std::move(fields), GetEnclosingLength());
        return false;
    }

    size_t cut = 0;
    size_t inserted = InsertMovedFields(before, fields);
    if (!inserted) {
        cut = CutVanishedFields(before, fields);
        inserted = InsertAppearedFields(before, fields);
    }
    // Nothing more. A header that now reaches beyond the frame's end lengthens the frame to that end.
    const size_t wanted = length + inserted - std::min(cut, length + inserted);
    mFrame->SetLength(std::max<size_t>(wanted, GetHeaderEndBitOffset() / 8));

    if (cut || inserted)
        PropagatePayloadLength(payloadLength);
    return cut || inserted;
}

size_t KProtocol::InsertMovedFields(const Layout& before, std::vector<KFieldPlace>& fields)
{
    const auto readsAll = [&](std::span<const KFieldPlace> now) {
        return std::ranges::all_of(before.fields, [&](const KFieldPlace& field) { return IsAmong(field, now); });
    };
    if (readsAll(fields))
        return 0;
    KFrameState state;
    mFrame->SaveState(state);
    const std::vector<FieldId> unbacked = mUnbacked;
    std::vector<KFieldPlace> moved = fields;
    if (const size_t inserted = InsertAppearedFields(before, moved); inserted && readsAll(moved)) {
        fields = std::move(moved);
        return inserted;
    }
    mFrame->RestoreState(state);
    mUnbacked = unbacked;
    ReadFields();
    return 0;
}

size_t KProtocol::CutVanishedFields(Layout& before, std::vector<KFieldPlace>& fields)
{
    // Each cut, from the last on, leaves the places before it as they were. A field that only zeros named has no
    // bytes to take along: what it read belongs to the layer above.
    size_t cut = 0;
    for (auto field = before.fields.rbegin(); field != before.fields.rend(); ++field) {
        const FieldBytes bytes = LocateBytes(*field);
        if (IsAmong(*field, fields) || std::ranges::find(mUnbacked, field->id) != mUnbacked.end() ||
            !HasBytesOf(bytes, before.bytes) ||
            !mFrame->GetFieldStore().DropField(bytes.offset, bytes.count, {GetId(), field->id}))
            continue;
        const size_t first = std::min(bytes.offset - mBitOffset / 8, before.bytes.size());
        before.bytes.erase(before.bytes.begin() + first,
                           before.bytes.begin() + first + std::min(bytes.count, before.bytes.size() - first));
        cut += bytes.count;
    }
    if (cut)
        fields = ReadFields();
    return cut;
}

size_t KProtocol::InsertAppearedFields(const Layout& before, std::vector<KFieldPlace>& fields)
{
    std::vector<KFieldPlace> appeared;
    std::ranges::copy_if(fields, std::back_inserter(appeared), [&](const KFieldPlace& field) {
        return !IsAmong(field, before.fields) && HasBytesOf(LocateBytes(field), before.bytes);
    });
    // Each insertion, from the first on, makes the place where the next one was found.
    const std::vector<uint8_t> frame(mFrame->GetRawBytes().begin(), mFrame->GetRawBytes().end());
    std::vector<KProtDataMap::Key> placed;
    size_t inserted = 0;
    for (const KFieldPlace& field : appeared) {
        const FieldBytes bytes = LocateBytes(field);
        if (!mFrame->GetFieldStore().AddField(bytes.offset, bytes.count, {GetId(), field.id}))
            continue;
        placed.push_back({GetId(), field.id});
        inserted += bytes.count;
    }
    if (!inserted)
        return 0;
    const size_t pushed = std::max(frame.size() + inserted, KFrameData::kMaxLength) - KFrameData::kMaxLength;
    const auto fallen = std::span(frame).last(std::min(pushed, frame.size()));

    // A field that its zeros don't make again came with its own bytes, as an option does, and the edit only made the
    // header read them: it takes its zeros back out, and what they pushed off the frame's end comes back.
    const std::vector<KFieldPlace> given = std::move(fields);
    fields = ReadFields();
    for (auto key = placed.rbegin(); key != placed.rend(); ++key) {
        const auto place = std::ranges::find(given, key->field, &KFieldPlace::id);
        if (place == given.end() || std::ranges::find(fields, *place) != fields.end() ||
            !mFrame->GetFieldStore().TakeOutField(*key))
            continue;
        inserted -= LocateBytes(*place).count;
    }
    const size_t end = mFrame->GetLength();
    size_t fits = 0;
    if (end + fallen.size() == frame.size() + inserted) {
        fits = std::min(fallen.size(), KFrameData::kMaxLength - std::min(end, KFrameData::kMaxLength));
        mFrame->SetLength(end + fits);
        mFrame->SetBytes(end, fallen.first(fits));
    }
    fields = ReadFields();

    // The header counts as it reads now. Zeros that name a further field give it no bytes in turn, or a frame could
    // grow for ever.
    for (const KFieldPlace& field : fields) {
        if (!IsAmong(field, given))
            mUnbacked.push_back(field.id);
    }
    return inserted;
}

std::vector<KFieldPlace> KProtocol::ReadFields()
{
    const auto switches = std::tuple(mAutomaticChecksum, mAutomaticLength, mApply);
    mAutomaticChecksum = mAutomaticLength = mApply = false;
    UpdateFromFrame();
    std::tie(mAutomaticChecksum, mAutomaticLength, mApply) = switches;
    return ListHeaderFields();
}

std::vector<KFieldPlace> KProtocol::ListHeaderFields()
{
    std::vector<KFieldPlace> fields = ListFields();
    const uint32_t headerBits = LengthAfter(GetHeaderEndBitOffset(), mBitOffset);
    std::erase_if(fields, [&](const KFieldPlace& field) { return field.bitPosition + field.bitLength > headerBits; });
    return fields;
}

std::span<const uint8_t> KProtocol::GetLayerBytes() const
{
    const auto bytes = mFrame ? mFrame->GetRawBytes() : std::span<const uint8_t>();
    return bytes.subspan(std::min<size_t>(mBitOffset / 8, bytes.size()));
}

std::span<const uint8_t> KProtocol::GetFormBytes() const
{
    const KProtocol* first = this;
    while (first->mLower && first->mLower->TellsTheFormAbove())
        first = first->mLower;
    const auto frame = mFrame->GetRawBytes();
    const size_t start = std::min<size_t>(first->mBitOffset / 8, frame.size());
    return frame.subspan(start, std::clamp<size_t>(GetHeaderEndBitOffset() / 8, start, frame.size()) - start);
}

bool KProtocol::KeepsItsHeader(const Layout& layout, uint32_t enclosingLength) const
{
    return std::ranges::equal(GetFormBytes(), layout.form) && enclosingLength == layout.enclosingLength;
}

KProtocol::FieldBytes KProtocol::LocateBytes(const KFieldPlace& field) const
{
    return {(mBitOffset + field.bitPosition) / 8, field.bitLength / 8};
}

bool KProtocol::HasBytesOf(const FieldBytes& field, std::span<const uint8_t> before) const
{
    // Beyond its end a frame reads as zeros, and grows by them.
    const size_t first = field.offset - mBitOffset / 8;
    for (size_t i = 0; i < field.count; ++i) {
        if (mFrame->GetByte(field.offset + i) != (first + i < before.size() ? before[first + i] : 0))
            return false;
    }
    return field.count > 0;
}
