#include "packetbuilder/protocols/base/Protocol.h"

#include "packetbuilder/protocols/base/ChecksumCalculator.h"

#include <algorithm>

void KProtocol::SetFrame(KFrameData* frame)
{
    if (frame == mFrame)
        return;
    mFrame = frame;
    ResetDefaults();
    ResetFieldCount();
}

bool KProtocol::WriteField(FieldId id, KOMValue& value)
{
    if (!mFrame)
        return false;
    // A field that doesn't read back takes nothing back.
    const KRef<KOMValue> current = value.Clone();
    if (!ReadValue(id, *current))
        return WriteValue(id, value);
    KFrameEdits& edits = mFrame->GetEdits();
    const KFrameEdits::Target target{GetPlace(), GetId(), id};
    std::string before = current->ToText().c_str();
    // An address's text doesn't tell which adapter it comes from, so no address written is the one that the field has.
    if (dynamic_cast<const KOMMacId*>(&value))
        before.push_back('\0');
    if (edits.TakeBack(*mFrame, target, value.ToText().c_str(), before))
        return true;
    edits.Begin(*mFrame, target, before);
    return WriteValue(id, value);
}

size_t KProtocol::GetPlace() const
{
    size_t place = 0;
    for (const KProtocol* layer = mLower; layer; layer = layer->mLower)
        ++place;
    return place;
}

ProtocolId KProtocol::GetNextProtocolId()
{
    KChecksumCalculator calculator(mContext, ProtocolIdToToken(GetId()));
    calculator.SetFrame(mFrame);
    return calculator.GetNextProtocolId();
}

uint16_t KProtocol::GetCalculatedChecksum(ChecksumKind kind) const
{
    if (!mFrame)
        return 0;
    KChecksumCalculator calculator(mContext);
    switch (kind) {
    case ChecksumKind::Tcp: return calculator.GetTCPChecksum(*mFrame);
    case ChecksumKind::Udp: return calculator.GetUDPChecksum(*mFrame);
    case ChecksumKind::IPv4: return calculator.GetIPv4Checksum(*mFrame);
    }
    return 0;
}

bool KProtocol::IsSwitchedOn(Calculation calculation) const
{
    const KPacketBuilderSettings& settings = mContext.GetSettings();
    const bool byDefault =
        (calculation == Calculation::Checksum ? settings.automaticChecksum : settings.automaticLength).value_or(true);
    return mFrame ? mFrame->GetSwitch(GetId(), calculation, byDefault) : byDefault;
}

void KProtocol::Switch(Calculation calculation, bool on)
{
    // The frame's edits were laid out with the switches as they were, and writing a value back takes none of them back.
    if (mFrame) {
        mFrame->SetSwitch(GetId(), calculation, on);
        mFrame->GetEdits().Clear();
    }
    if (calculation == Calculation::Checksum)
        SetAutomaticChecksum(on, true);
    else
        EnableAutomaticLength(on);
}

void KProtocol::LoadSwitches()
{
    if (GetLayerFlags() & kLayerHasChecksum)
        SetAutomaticChecksum(IsSwitchedOn(Calculation::Checksum), true);
    if (GetLayerFlags() & kLayerHasLength)
        SetAutomaticLength(IsSwitchedOn(Calculation::Length), true);
}

void KProtocol::SetAutomaticChecksum(bool automatic, bool apply)
{
    mAutomaticChecksum = automatic;
    mApply = apply;
}

void KProtocol::SetAutomaticLength(bool automatic, bool apply)
{
    mAutomaticLength = automatic;
    mApply = apply;
}

uint32_t KProtocol::ReadBits(uint32_t position, uint32_t count) const
{
    if (!mFrame || count == 0)
        return 0;
    // A byte at a time: the bits in front of the first fall off the top, and those behind the last are shifted out.
    const uint32_t first = mBitOffset + position;
    const uint32_t end = first + count;
    uint64_t bits = 0;
    for (uint32_t byte = first / 8; byte < (end + 7) / 8; ++byte)
        bits = bits << 8 | mFrame->GetByte(byte);
    const auto value = static_cast<uint32_t>(bits >> (7 - (end - 1) % 8));
    return count < 32 ? value & ((1u << count) - 1) : value;
}

void KProtocol::WriteBits(uint32_t position, uint32_t count, uint32_t value)
{
    if (!mFrame || count == 0)
        return;
    // A byte at a time from the last one on, each taking the lowest bits that are left.
    const uint32_t first = mBitOffset + position;
    const uint32_t end = first + count;
    uint64_t rest = value;
    for (uint32_t byte = (end - 1) / 8;; --byte) {
        const uint32_t from = std::max(first, byte * 8);
        const uint32_t to = std::min(end, byte * 8 + 8);
        const uint32_t behind = byte * 8 + 8 - to;
        const auto mask = static_cast<uint8_t>(((1u << (to - from)) - 1) << behind);
        mFrame->SetByte(byte, (mFrame->GetByte(byte) & ~mask) | (rest << behind & mask));
        rest >>= to - from;
        if (from == first)
            return;
    }
}

KStringBuffer KProtocol::GetMacText(size_t byteIndex) const
{
    if (!mFrame)
        return {};
    KOMMacId::Bytes mac{};
    mFrame->GetBytes(byteIndex, mac);
    return FormatText("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

void KProtocol::WriteMac(const KOMMacId& macId, size_t byteIndex)
{
    if (mFrame)
        mFrame->SetBytes(byteIndex, macId.GetBytes());
}
