// How the frame follows a header whose fields come and go with its contents: an IPv6 next header that now names an
// extension header, an IPv4 header length that tells of options. A field that appears gets bytes of its own, so that
// the layer above stays as it was; one that vanishes takes its bytes along. Bytes that the edit wrote itself are left
// as they are, since they are what the user wants there: an option typed into the payload is read as one.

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

void KProtocol::RememberFieldCount()
{
    std::vector<KFieldPlace> fields = ListHeaderFields();
    std::erase_if(mUnbacked, [&](FieldId id) { return !IsAmong(id, fields); });
    mLayout = Layout{std::move(fields), GetHeaderLength(), CopyBytes()};
}

void KProtocol::ResetFieldCount()
{
    mLayout.reset();
    mUnbacked.clear();
    mExplicitLength.reset();
}

bool KProtocol::AdjustFieldCount()
{
    if (!mFrame || !mLayout) {
        RememberFieldCount();
        return false;
    }
    Layout before = std::move(*mLayout);
    mLayout.reset();
    const uint32_t payloadLength = LengthAfter(GetEnclosingLength(), before.headerLength);
    KProtDataMap& store = mFrame->GetFieldStore();
    const size_t length = mFrame->GetLength();
    std::vector<KFieldPlace> fields = ReadFields();

    // Each cut, from the last on, leaves the places before it as they were. A field that only zeros named has no
    // bytes to take along: what it read belongs to the layer above.
    size_t cut = 0;
    for (auto field = before.fields.rbegin(); field != before.fields.rend(); ++field) {
        const FieldBytes bytes = LocateBytes(*field);
        if (IsAmong(*field, fields) || std::ranges::find(mUnbacked, field->id) != mUnbacked.end() ||
            !HasBytesOf(bytes, before.bytes) || !store.DropField(bytes.offset, bytes.count, {GetId(), field->id}))
            continue;
        const auto first = before.bytes.begin() + (bytes.offset - mBitOffset / 8);
        before.bytes.erase(first, first + bytes.count);
        cut += bytes.count;
    }
    if (cut)
        fields = ReadFields();

    std::vector<KFieldPlace> appeared;
    std::ranges::copy_if(fields, std::back_inserter(appeared), [&](const KFieldPlace& field) {
        return !IsAmong(field, before.fields) && HasBytesOf(LocateBytes(field), before.bytes);
    });
    // Each insertion, from the first on, makes the place where the next one was found.
    size_t inserted = 0;
    for (const KFieldPlace& field : appeared) {
        const FieldBytes bytes = LocateBytes(field);
        if (store.AddField(bytes.offset, bytes.count, {GetId(), field.id}))
            inserted += bytes.count;
    }
    // The header counts as it reads now. Zeros that name a further field give it no bytes in turn, or a frame could
    // grow for ever.
    if (inserted) {
        const std::vector<KFieldPlace> given = std::move(fields);
        fields = ReadFields();
        for (const KFieldPlace& field : fields) {
            if (!IsAmong(field, given))
                mUnbacked.push_back(field.id);
        }
    }
    // Nothing more: the library reads a header from a frame that it has lengthened to the header's end, and the
    // frame's least length pads it for a while when the header has lost more than it gains.
    mFrame->SetLength(length + inserted - std::min(cut, length + inserted));

    if (cut || inserted)
        PropagatePayloadLength(payloadLength);
    return cut || inserted;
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

std::vector<uint8_t> KProtocol::CopyBytes() const
{
    const auto bytes = mFrame ? mFrame->GetRawBytes() : std::span<const uint8_t>();
    return {bytes.begin() + std::min<size_t>(mBitOffset / 8, bytes.size()), bytes.end()};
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
