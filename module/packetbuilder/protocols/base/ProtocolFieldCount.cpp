// How the frame follows a header whose fields come and go with its contents: an IPv6 next header that now names an
// extension header, an IPv4 header length that tells of options. A field that appears gets bytes of its own, so that
// the layer above stays as it was; one that vanishes takes its bytes along. Bytes that the edit wrote itself are left
// as they are, since they are what the user wants there: an option typed into the payload is read as one. So are the
// bytes of a header that only reads them another way, as long as before or with options that bring themselves.
//
// Each change is kept until the next, also while another frame is shown, so that an edit which takes back what made it
// moves the same bytes back: an edit and its reverse give the frame back. What made it is a byte that told the
// header's form, or the room around the header, as when a lower header that grew for options shrinks again.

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
    mUndidItsChange = false;
    // Most edits leave most headers alone, and reading one again costs far more than the copy.
    const auto bytes = GetLayerBytes();
    if (mLayout && KeepsItsHeader(*mLayout)) {
        mLayout->bytes.assign(bytes.begin(), bytes.end());
        return;
    }
    std::vector<KFieldPlace> fields = ListHeaderFields();
    std::erase_if(mUnbacked, [&](FieldId id) { return !IsAmong(id, fields); });
    const auto form = GetFormBytes();
    mLayout = Layout{std::move(fields),
                     GetHeaderLength(),
                     GetEnclosingLength(),
                     {form.begin(), form.end()},
                     {bytes.begin(), bytes.end()}};
}

void KProtocol::EndFieldChange()
{
    if (mChange && !mChange->fieldsAfter && mLayout) {
        mChange->fieldsAfter = mLayout->fields;
        mChange->formAfter = mLayout->form;
        mChange->lengthAfter = mFrame->GetLength();
        mChange->payloadLengthAfter = LengthAfter(GetEnclosingLength(), GetHeaderLength());
    }
}

void KProtocol::ResetFieldCount()
{
    mLayout.reset();
    mUnbacked.clear();
    mChange.reset();
    mUndidItsChange = false;
    mExplicitLength.reset();
}

bool KProtocol::AdjustFieldCount()
{
    if (!mFrame || !mLayout) {
        RememberFieldCount();
        return false;
    }
    // A header whose change followed from a lower one's may look kept while that lower change has just been undone:
    // its room may come back only once its own change is tried.
    const bool sameForm = std::ranges::equal(GetFormBytes(), mLayout->form);
    const bool sameRoom = GetEnclosingLength() == mLayout->enclosingLength;
    const bool lowerUndone = mChange && mChange->followsLower && SitsOnAnUndoneChange();
    if (sameForm && sameRoom && !lowerUndone)
        return false;
    Layout before = std::move(*mLayout);
    mLayout.reset();
    const uint32_t payloadLength = LengthAfter(GetEnclosingLength(), before.headerLength);
    const size_t length = mFrame->GetLength();
    std::vector<KFieldPlace> fields = ReadFields();
    // Whatever the last change moved, an edit that takes it back gives the frame back. That edit need not change the
    // fields again: a header that has lost the bytes that it read another way may read the same with the old value.
    if (mChange && mChange->fieldsAfter == before.fields) {
        // A change that moved nothing is undone by reading the header as it was.
        if (mChange->cut.empty() && mChange->inserted.empty() && fields == mChange->fieldsBefore) {
            mChange.reset();
            return false;
        }
        // Else the edit takes back what made the change: the bytes that told the header's form, or the room around it.
        // An edit of other bytes of the header reads them as they are.
        if ((RestoresFormOf(*mChange, before.form) || !sameRoom || lowerUndone) &&
            TakeBackChange(length, payloadLength))
            return true;
    }
    // A header as long as before reads its own bytes another way, and the layer above is where it was.
    if (fields == before.fields || GetHeaderLength() == before.headerLength)
        return false;

    if (!mChange || mChange->fieldsAfter) {
        mChange = Change{before.fields, mUnbacked, payloadLength, before.form};
        mChange->followsLower = SitsOnAChangeInTheMaking();
        // A cut takes along what a shorter frame keeps beyond its end for when it grows again. Reading a header that
        // reaches beyond the end has grown the frame over some of those already.
        const auto frame = mFrame->GetRawBytes();
        const auto beyond = mFrame->GetBytesBeyondLength();
        mChange->hidden.offset = length;
        mChange->hidden.bytes.assign(frame.begin() + std::min(length, frame.size()), frame.end());
        mChange->hidden.bytes.insert(mChange->hidden.bytes.end(), beyond.begin(), beyond.end());
    }
    const size_t cut = CutVanishedFields(before, fields);
    const size_t inserted = InsertAppearedFields(before, fields);
    // Nothing more. A header that now reaches beyond the frame's end lengthens the frame to that end, and the frame's
    // least length pads it for a while when the header has lost more than it gains: the change takes both zeros along.
    const size_t wanted = length + inserted - std::min(cut, length + inserted);
    mFrame->SetLength(std::max<size_t>(wanted, GetHeaderEndBitOffset() / 8));
    mChange->padding += mFrame->GetLength() - std::min(wanted, mFrame->GetLength());

    if (cut || inserted)
        PropagatePayloadLength(payloadLength);
    return cut || inserted;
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
        mChange->cut.push_back({{GetId(), field->id}, bytes.count});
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
    // Each insertion, from the first on, makes the place where the next one was found. What they push beyond the
    // greatest length is kept for the edit that takes them back.
    const std::vector<uint8_t> frame(mFrame->GetRawBytes().begin(), mFrame->GetRawBytes().end());
    size_t inserted = 0;
    for (const KFieldPlace& field : appeared) {
        const FieldBytes bytes = LocateBytes(field);
        if (!mFrame->GetFieldStore().AddField(bytes.offset, bytes.count, {GetId(), field.id}))
            continue;
        mChange->inserted.push_back({{GetId(), field.id}, bytes.count});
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
    for (auto field = mChange->inserted.end(); field != mChange->inserted.begin();) {
        --field;
        const auto place = std::ranges::find(given, field->key.field, &KFieldPlace::id);
        if (place == given.end() || std::ranges::find(fields, *place) != fields.end() ||
            !mFrame->GetFieldStore().TakeOutField(field->key))
            continue;
        inserted -= field->count;
        field = mChange->inserted.erase(field);
    }
    const size_t end = mFrame->GetLength();
    size_t fits = 0;
    if (end + fallen.size() == frame.size() + inserted) {
        fits = std::min(fallen.size(), KFrameData::kMaxLength - std::min(end, KFrameData::kMaxLength));
        mFrame->SetLength(end + fits);
        mFrame->SetBytes(end, fallen.first(fits));
    }
    mChange->pushedOut.insert(mChange->pushedOut.begin(), fallen.begin() + fits, fallen.end());
    fields = ReadFields();

    // The header counts as it reads now. Zeros that name a further field give it no bytes in turn, or a frame could
    // grow for ever.
    for (const KFieldPlace& field : fields) {
        if (!IsAmong(field, given))
            mUnbacked.push_back(field.id);
    }
    return inserted;
}

bool KProtocol::ComeBack()
{
    // Only an edit of the header's own bytes may have been the reverse of its change.
    if (!mFrame || !mLayout || !mChange || mChange->fieldsAfter != mLayout->fields ||
        !RestoresFormOf(*mChange, mLayout->form) ||
        !TakeBackChange(mFrame->GetLength(), LengthAfter(GetEnclosingLength(), mLayout->headerLength)))
        return false;
    RememberFieldCount();
    mUndidItsChange = true;
    return true;
}

bool KProtocol::TakeBackChange(size_t length, uint32_t payloadLength)
{
    const std::vector<FieldId> unbacked = mUnbacked;
    if (!UndoChange(length, payloadLength))
        return false;
    mUndidItsChange = true;
    // An undone undoing gives back the change that it undid, with what that keeps of the frame.
    if (mChange->undid) {
        Change made = std::move(*mChange->undid);
        made.fieldsAfter.reset();
        made.followsLower = SitsOnAChangeInTheMaking();
        mChange = std::move(made);
        return true;
    }
    // The undoing is a change in its turn, which an edit that takes the header back again undoes.
    Change undoing{*mChange->fieldsAfter, unbacked, payloadLength, mChange->formAfter};
    undoing.followsLower = SitsOnAChangeInTheMaking();
    undoing.cut.assign(mChange->inserted.rbegin(), mChange->inserted.rend());
    undoing.inserted.assign(mChange->cut.rbegin(), mChange->cut.rend());
    undoing.undid = std::make_unique<Change>(std::move(*mChange));
    mChange = std::move(undoing);
    return true;
}

bool KProtocol::UndoChange(size_t length, uint32_t payloadLength)
{
    // What a trial writes into the lengths around, and the user's own value of this header's length.
    const std::vector<uint8_t> frame(mFrame->GetRawBytes().begin(), mFrame->GetRawBytes().end());
    const auto beyond = mFrame->GetBytesBeyondLength();
    const std::vector<uint8_t> hidden(beyond.begin(), beyond.end());
    std::vector<std::pair<KProtocol*, std::optional<uint32_t>>> lengths;
    for (KProtocol* layer = this; layer; layer = layer->mLower)
        lengths.emplace_back(layer, layer->mExplicitLength);
    // Room to the frame's end holds the whole of a header that the change left too little room, and the room that the
    // lengths give holds no further header than the one that comes back.
    for (const bool toTheEnd : {true, false}) {
        if (!MoveBytesOf(*mChange, true))
            return false;
        if (PutBackChange(length, payloadLength, toTheEnd))
            return true;
        // The trial may have shortened the frame, and every field goes back to where it was before the bytes do.
        mFrame->SetLength(KFrameData::kMaxLength);
        MoveBytesOf(*mChange, false);
        mFrame->SetLength(frame.size());
        mFrame->SetBytes(0, frame);
        mFrame->SetBytesBeyondLength(hidden);
        for (auto& [layer, explicitLength] : lengths) {
            layer->mExplicitLength = explicitLength;
            layer->ReadFields();
        }
    }
    return false;
}

bool KProtocol::PutBackChange(size_t length, uint32_t payloadLength, bool toTheEnd)
{
    const Change& change = *mChange;
    const auto count = [](const std::vector<Moved>& moved) {
        size_t sum = 0;
        for (const Moved& field : moved)
            sum += field.count;
        return sum;
    };
    const size_t cut = count(change.cut);
    const size_t inserted = count(change.inserted);
    // The padding that the change brought goes again, unless the frame has been resized since.
    const bool resized = length != change.lengthAfter;
    const size_t undone = length + cut;
    mFrame->SetLength(undone - std::min(inserted + (resized ? 0 : change.padding), undone));
    if (!resized && !change.pushedOut.empty()) {
        const size_t end = mFrame->GetLength();
        mFrame->SetLength(end + change.pushedOut.size());
        mFrame->SetBytes(end, change.pushedOut);
    }
    RestoreHiddenBytes(change.hidden);
    // The header is read in the room that the layers around give, and then they hold it and the payload.
    UpdateEnclosingLayers(toTheEnd);
    // A payload that is as long as the change left it takes back what a layer above that went gave to it. One that a
    // typed length has resized is as long as that length tells of the header that comes back, and so is one that a
    // length of the user's own holds, as the frame reads when it is bound again.
    ReadFields();
    const std::optional<uint32_t> told = ReadLengthField();
    if (payloadLength == change.payloadLengthAfter) {
        payloadLength = change.payloadLengthBefore;
    } else if (resized && told) {
        payloadLength = *told;
        const uint32_t room = GetAvailablePayloadLength();
        mFrame->SetLength(mFrame->GetLength() -
                          std::min<size_t>(LengthAfter(room, payloadLength), mFrame->GetLength()));
    } else if (told && !mAutomaticLength) {
        payloadLength = std::min(*told, GetAvailablePayloadLength());
    }
    // So does the header's own length, for a header that reads only as far as it tells.
    if (toTheEnd)
        UpdateLengthField();
    if (ReadFields() != change.fieldsBefore)
        return false;
    mUnbacked = change.unbackedBefore;
    PropagatePayloadLength(payloadLength);
    UpdateEnclosingLayers(false);
    return true;
}

void KProtocol::UpdateEnclosingLayers(bool toTheEnd)
{
    // From the outside in, because a length follows that of the layer around it.
    std::vector<KProtocol*> layers;
    for (KProtocol* layer = mLower; layer; layer = layer->mLower)
        layers.push_back(layer);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (toTheEnd)
            (*layer)->RefreshPayloadLength();
        (*layer)->UpdateFromFrame();
    }
}

void KProtocol::RestoreHiddenBytes(const HiddenBytes& hidden)
{
    // Those that a grown frame shows as zeros come back too.
    const size_t length = mFrame->GetLength();
    if (hidden.bytes.empty() || length < hidden.offset)
        return;
    const auto shown = std::span(hidden.bytes).first(std::min(length - hidden.offset, hidden.bytes.size()));
    const auto grown = mFrame->GetRawBytes().subspan(hidden.offset, shown.size());
    if (std::ranges::all_of(grown, [](uint8_t byte) { return byte == 0; }))
        mFrame->SetBytes(hidden.offset, shown);
    mFrame->SetBytesBeyondLength(std::span(hidden.bytes).subspan(shown.size()));
}

bool KProtocol::MoveBytesOf(const Change& change, bool back)
{
    struct Move {
        KProtDataMap::Key key;
        bool out;
    };
    std::vector<Move> moves;
    for (const Moved& field : change.cut)
        moves.push_back({field.key, true});
    for (const Moved& field : change.inserted)
        moves.push_back({field.key, false});
    if (back) {
        std::ranges::reverse(moves);
        for (Move& move : moves)
            move.out = !move.out;
    }

    KProtDataMap& store = mFrame->GetFieldStore();
    const auto make = [&](const Move& move, bool out) {
        return out ? store.TakeOutField(move.key) : store.RestoreField(move.key);
    };
    size_t made = 0;
    while (made < moves.size() && make(moves[made], moves[made].out))
        ++made;
    if (made == moves.size())
        return true;
    while (made-- > 0)
        make(moves[made], !moves[made].out);
    return false;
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

bool KProtocol::KeepsItsHeader(const Layout& layout) const
{
    return std::ranges::equal(GetFormBytes(), layout.form) && GetEnclosingLength() == layout.enclosingLength;
}

bool KProtocol::RestoresFormOf(const Change& change, std::span<const uint8_t> laidOut) const
{
    // Each byte that the edit has changed is back as it was before the change, and one of them is a byte that the
    // change followed: the edit had left it as the change found it. Other bytes, such as those of a field that was
    // edited since, only read another way.
    const auto form = GetFormBytes();
    const auto& before = change.formBefore;
    const auto& after = change.formAfter;
    const size_t count = std::min({form.size(), laidOut.size(), before.size(), after.size()});
    bool restores = false;
    for (size_t i = 0; i < count; ++i) {
        if (form[i] == laidOut[i])
            continue;
        if (form[i] != before[i])
            return false;
        restores = restores || (laidOut[i] == after[i] && after[i] != before[i]);
    }
    return restores;
}

bool KProtocol::SitsOnAnUndoneChange() const
{
    for (const KProtocol* layer = mLower; layer; layer = layer->mLower) {
        if (layer->mUndidItsChange)
            return true;
    }
    return false;
}

bool KProtocol::SitsOnAChangeInTheMaking() const
{
    for (const KProtocol* layer = mLower; layer; layer = layer->mLower) {
        if (layer->mChange && !layer->mChange->fieldsAfter)
            return true;
    }
    return false;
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
