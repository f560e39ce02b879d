#include "packetbuilder/protocols/base/Protocol.h"

#include "packetbuilder/protocols/base/ChecksumCalculator.h"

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
    const std::string before = current->ToText().c_str();
    if (edits.TakeBack(*mFrame, target, value.ToText().c_str(), before))
        return true;
    edits.Begin(*mFrame, target, before);
    return WriteValue(id, value);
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
    if (mFrame)
        mFrame->SetSwitch(GetId(), calculation, on);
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
    if (!mFrame)
        return 0;
    uint32_t value = 0;
    const uint32_t first = mBitOffset + position;
    for (uint32_t bit = first; bit < first + count; ++bit)
        value = value << 1 | (mFrame->GetByte(bit / 8) >> (7 - bit % 8) & 1);
    return value;
}

void KProtocol::WriteBits(uint32_t position, uint32_t count, uint32_t value)
{
    if (!mFrame)
        return;
    const uint32_t first = mBitOffset + position;
    for (uint32_t bit = first + count; bit-- > first; value >>= 1) {
        const uint8_t mask = 0x80 >> bit % 8;
        const uint8_t others = mFrame->GetByte(bit / 8) & ~mask;
        mFrame->SetByte(bit / 8, value & 1 ? others | mask : others);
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
