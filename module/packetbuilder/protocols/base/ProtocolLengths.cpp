// How the layers of a frame agree on their lengths. A payload is as long as the enclosing layer leaves room for, and
// automatic length fields follow that; so in the end the first layer's explicit length decides.

#include "packetbuilder/protocols/base/Protocol.h"

#include <algorithm>

uint32_t KProtocol::GetPayloadLength() const
{
    return GetPayloadLength(GetEnclosingLength());
}

uint32_t KProtocol::GetPayloadLength(uint32_t enclosingLength) const
{
    uint32_t length = LengthAfter(enclosingLength, GetHeaderLength());
    const bool followsLowerLayer = mLower && mAutomaticLength;
    if (mExplicitLength && mUpper && !followsLowerLayer)
        length = std::min(length, *mExplicitLength);
    return std::min(length, ReadLengthField().value_or(length));
}

int32_t KProtocol::SetPayloadLength(uint32_t length)
{
    if (!GetAutomaticLength()) {
        FixPayloadLength(length, false);
        // The length field stays, but the layers inside may take more or less of what it covers.
        if (const auto covered = ReadLengthField(); covered && mUpper)
            mExplicitLength = std::min(length, *covered);
        return kRefused;
    }
    if (!mFrame)
        return kRefused;
    if (length > GetMaxPayloadLength())
        return kNoRoom;

    const uint32_t total = GetHeaderLength() + length;
    if (!mLower) {
        mFrame->SetLength(total);
    } else if (mLower->SetPayloadLength(total) < 0 && mLower->GetPayloadLength() < total) {
        // There isn't room for all of it, but a layer of fixed length further out may have let some more in. The next
        // layout would take that, and the layers inside have to see it before then.
        UpdateLengthField();
        return kNoRoom;
    }
    mExplicitLength = length;
    WriteLengthField(length);
    return static_cast<int32_t>(length);
}

void KProtocol::RefreshPayloadLength()
{
    if (mExplicitLength && (mLower || mFrame))
        mExplicitLength = GetAvailablePayloadLength();
    else
        mExplicitLength.reset();
}

void KProtocol::FixPayloadLength(uint32_t length, bool force)
{
    if (mExplicitLength && !force)
        return;
    if (mLower)
        mLower->FixPayloadLength(GetPayloadLength() + GetHeaderLength(), true);
    mExplicitLength = length;
}

void KProtocol::PropagatePayloadLength(uint32_t length)
{
    mExplicitLength = length;
    if (mLower)
        mLower->PropagatePayloadLength(length + GetHeaderLength());
}

bool KProtocol::ExtendPayloadLength(uint32_t length)
{
    if (!mExplicitLength || *mExplicitLength >= length)
        return false;
    mExplicitLength = length;
    return true;
}

void KProtocol::EnableAutomaticLength(bool automatic)
{
    const bool changes = GetAutomaticLength() != automatic;
    SetAutomaticLength(automatic, true);
    if (!changes)
        return;
    if (automatic && mLower && mExplicitLength)
        mLower->RefreshPayloadLength();
    RefreshPayloadLength();
}

void KProtocol::UpdateLengthField()
{
    if (!WritesLength())
        return;
    mExplicitLength = GetAvailablePayloadLength();
    WriteLengthField(*mExplicitLength);
}

void KProtocol::FollowLengthField()
{
    const auto wanted = ReadLengthField();
    if (!wanted)
        return;
    const uint32_t length = std::min(*wanted, GetMaxPayloadLength());
    if (!GetAutomaticLength())
        mExplicitLength = length;
    else
        SetPayloadLength(length);
}

void KProtocol::FollowTypedLength(std::optional<uint32_t> before)
{
    if (!IsLengthSwitchedOn() && ReadLengthField() != before)
        FollowLengthField();
}

uint32_t KProtocol::GetEnclosingLength() const
{
    if (mLower)
        return mLower->GetPayloadLength();
    return mFrame ? LengthAfter(mFrame->GetLength(), mBitOffset / 8) : 0;
}

uint32_t KProtocol::GetMaxPayloadLength() const
{
    return LengthAfter(KFrameData::kMaxLength, GetHeaderEndBitOffset() / 8);
}
