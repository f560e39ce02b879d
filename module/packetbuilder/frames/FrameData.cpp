#include "packetbuilder/frames/FrameData.h"

#include "objectmodel/FourCC.h"
#include "packetbuilder/settings/AdapterTexts.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

constexpr uint32_t kSwitchesKey = FourCC("btns");

size_t ClampLength(size_t length)
{
    return std::clamp(length, KFrameData::kMinLength, KFrameData::kMaxLength);
}

/// Copies as many bytes as both sides have, and answers how many those were.
size_t CopyCommon(std::span<const uint8_t> source, std::span<uint8_t> target)
{
    const size_t count = std::min(source.size(), target.size());
    std::copy_n(source.begin(), count, target.begin());
    return count;
}

} // namespace

KFrameData::KFrameData()
{
    mNotes.selections.Fill(AdapterTexts().manual);
}

KFrameData::KFrameData(const KFrameData& other)
    : KOMObject(other), mBytes(other.mBytes), mLength(other.mLength), mNotes(other.mNotes), mLayout(other.mLayout)
{
}

void KFrameData::SetLength(size_t length)
{
    length = std::max(ClampLength(length), mLayout.minimumLength);
    Reserve(length);
    if (std::exchange(mLength, length) != length) {
        SetModified();
        TellObserver();
    }
}

void KFrameData::SetMinimumLength(size_t length)
{
    mLayout.minimumLength = length > kMinLength && length < kMaxLength ? length : kMinLength;
    SetLength(mLength);
}

void KFrameData::SetRawBytes(std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return;
    mLength = ClampLength(bytes.size());
    Reserve(mLength);
    const std::span target = mBytes.GetBytes().first(mLength);
    std::ranges::fill(target.subspan(CopyCommon(bytes, target)), 0);
    SetModified();
}

void KFrameData::SetPayloadBytes(std::span<const uint8_t> bytes, size_t offset, bool setLength)
{
    if (bytes.empty())
        return;
    const size_t end = ClampLength(offset + bytes.size());
    Reserve(end);
    CopyCommon(bytes, mBytes.GetBytesAt(offset));
    if (setLength)
        mLength = end;
    SetModified();
}

bool KFrameData::InsertBytes(size_t offset, std::span<const uint8_t> bytes)
{
    if (offset > mLength || !mBytes.InsertBytes(offset, bytes))
        return false;
    mBytes.SetLength(std::min(mBytes.GetLength(), kMaxLength));
    SetLength(mLength + bytes.size());
    SetModified();
    return true;
}

bool KFrameData::RemoveBytes(size_t offset, size_t count)
{
    if (offset > mLength || count == 0)
        return false;
    // What was cut off the frame's end earlier must not move up into the padding.
    mBytes.SetLength(mLength);
    mBytes.RemoveBytes(offset, count);
    // The headers end that much earlier when the bytes were theirs.
    if (offset < mLayout.minimumLength)
        mLayout.minimumLength -= std::min(count, mLayout.minimumLength - offset);
    SetLength(mBytes.GetLength());
    SetModified();
    return true;
}

bool KFrameData::GetBytes(size_t offset, std::span<uint8_t> target) const
{
    return CopyCommon(GetRawBytes().subspan(std::min(offset, mLength)), target) == target.size();
}

bool KFrameData::SetBytes(size_t offset, std::span<const uint8_t> bytes)
{
    SetModified();
    return CopyCommon(bytes, mBytes.GetBytes().first(mLength).subspan(std::min(offset, mLength))) == bytes.size();
}

void KFrameData::SaveState(KFrameState& state) const
{
    const auto bytes = mBytes.GetBytes();
    state.bytes.assign(bytes.begin(), bytes.end());
    state.length = mLength;
    state.minimumLength = mLayout.minimumLength;
    state.payloadLengths = mLayout.payloadLengths;
    state.fields = mFieldStore.GetContents();
    // A state that held another frame mostly has them already.
    if (state.selections != mNotes.selections)
        state.selections = mNotes.selections;
}

bool KFrameData::HasState(const KFrameState& state) const
{
    // The least length follows from the bytes, and a layout may tell the payload from the padding otherwise.
    return mLength == state.length && std::ranges::equal(mBytes.GetBytes(), state.bytes) &&
           mFieldStore.Holds(state.fields) && mNotes.selections == state.selections;
}

size_t KFrameData::GetFingerprint() const
{
    const auto bytes = mBytes.GetBytes();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return std::hash<std::string_view>{}(text) ^ mLength;
}

void KFrameData::RestoreState(const KFrameState& state)
{
    mBytes.SetBytes(state.bytes);
    mLayout.minimumLength = state.minimumLength;
    mLayout.payloadLengths = state.payloadLengths;
    mFieldStore.SetContents(state.fields);
    mNotes.selections = state.selections;
    SetModified();
    if (std::exchange(mLength, state.length) != state.length)
        TellObserver();
}

uint32_t KFrameData::GetChannelNumber() const
{
    KStringBuffer number = mNotes.channel;
    number.RemoveNoCase("Eth ");
    number.RemoveNoCase("Ath ");
    return number.ToInt();
}

void KFrameData::SetSelectionCode(MacIdSelection which, KOMMacId::Kind kind)
{
    switch (kind) {
    case KOMMacId::Kind::CurrentChannel: return SetSelection(which, AdapterTexts().currentChannel);
    case KOMMacId::Kind::Broadcast: return SetSelection(which, AdapterTexts().broadcast);
    default: return SetSelection(which, AdapterTexts().manual);
    }
}

bool KFrameData::GetSwitch(ProtocolId layer, Calculation calculation, bool whenUnsaved) const
{
    return mNotes.userSettings.GetInt(static_cast<uint32_t>(layer), kSwitchesKey, whenUnsaved,
                                      static_cast<uint32_t>(calculation)) != 0;
}

void KFrameData::SetSwitch(ProtocolId layer, Calculation calculation, bool on)
{
    mNotes.userSettings.SetInt(static_cast<uint32_t>(layer), kSwitchesKey, on, static_cast<uint32_t>(calculation));
}

void KFrameData::SetPayloadLengthValue(int32_t length)
{
    const int32_t before = std::exchange(mLayout.payloadLength, length);
    if (before != length && before != kUnknownLength)
        TellObserver();
}

uint64_t KFrameData::NextSerial()
{
    static uint64_t last = 0;
    return ++last;
}

void KFrameData::Reserve(size_t length)
{
    if (mBytes.GetLength() < length)
        mBytes.SetLength(length);
}

void KFrameData::TellObserver() const
{
    if (mObserver)
        mObserver->OnFrameResized();
}
