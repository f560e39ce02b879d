#include "packetbuilder/protocols/layers/WaveProtocols.h"

#include "packetbuilder/protocols/fields/FieldNumber.h"

#include <algorithm>

using namespace NIPB::NToken;

namespace {

/// The first number that one byte can't hold, that two can't, and so on.
constexpr uint64_t kWidthLimits[] = {0x80, 0xC000, 0xE00000, 0xF0000000};

/// The limits of the widths that the field can have; none for a field of fixed width.
std::span<const uint64_t> WidthLimitsOf(NIPB::Token token)
{
    switch (token) {
    case kWsmpPsid:
    case kWsmpTPsid: return kWidthLimits;
    case kWsmpTLength: return std::span(kWidthLimits).first(2);
    default: return {};
    }
}

struct ControlByte {
    NIPB::Token token;
    /// The field that says whether this byte is there, and the value with which it says so.
    NIPB::Token announcer;
    uint64_t announcement;
};

constexpr ControlByte kControlBytes[] = {
    {kWsmpControl1, kWsmpElementId, 129},
    {kWsmpControl2, kWsmpControl1More, 1},
    {kWsmpControl3, kWsmpControl2More, 1},
};

/// From the element id, over the message's length, to the first control byte.
constexpr size_t kChainDistance = 3;
constexpr uint8_t kMoreBit = 0x80;

} // namespace

bool KWaveProtocol::WriteValue(FieldId token, KOMValue& value)
{
    const auto limits = WidthLimitsOf(token);
    if (limits.empty())
        return KGenericProtocolManager::WriteValue(token, value);

    auto field = CopyFrameToHeldPacket() ? GetFieldInfo(token) : std::nullopt;
    if (!field)
        return false;

    const uint32_t payloadLength = GetPayloadLength();
    KHostPacket& packet = GetHeldPacket();
    // The limits count the bits that tell the width, so a number that is typed without them may need the next one.
    for (auto limit = std::ranges::upper_bound(limits, GetFieldNumber(value)); limit != limits.end(); ++limit) {
        if (packet.ResizeField(*field, limit - limits.begin() + 1) &&
            KFieldCoder(*packet.GetLibrary(), *field).Write(value)) {
            CopyHeldPacketToFrame();
            KeepPayloadLength(payloadLength);
            return true;
        }
    }
    CopyFrameToHeldPacket();
    return false;
}

void KWaveProtocol::KeepPayloadLength(uint32_t length)
{
    UpdateFromFrame();
    // The fields have their bytes already.
    RememberFieldCount();
    PropagatePayloadLength(length);
}

bool KProtocolWSMP::WriteValue(FieldId token, KOMValue& value)
{
    const auto* announced = std::ranges::find(kControlBytes, token, &ControlByte::announcer);
    const auto elementId = CopyFrameToHeldPacket() ? GetFieldInfo(kWsmpElementId) : std::nullopt;
    if (announced == std::end(kControlBytes) || !elementId)
        return KWaveProtocol::WriteValue(token, value);

    const size_t chainOffset = elementId->bitOffset / 8 + kChainDistance;
    const size_t index = announced - kControlBytes;
    const size_t count = CountControlBytes();
    const uint32_t payloadLength = GetPayloadLength();
    if (!KWaveProtocol::WriteValue(token, value))
        return false;

    if (GetFieldNumber(value) != announced->announcement)
        DropControlBytes(chainOffset, index, count);
    else if (index == count)
        AddControlBytes(chainOffset, index);
    KeepPayloadLength(payloadLength);
    return true;
}

size_t KProtocolWSMP::CountControlBytes() const
{
    return std::ranges::count_if(kControlBytes, [&](const auto& byte) { return GetFieldInfo(byte.token).has_value(); });
}

void KProtocolWSMP::AddControlBytes(size_t chainOffset, size_t first)
{
    // A byte that comes back from the store may announce the next one.
    for (size_t i = first; i < std::size(kControlBytes); ++i) {
        GetFrame()->GetFieldStore().AddField(chainOffset + i, 1, {GetId(), kControlBytes[i].token});
        if (!(GetFrame()->GetByte(chainOffset + i) & kMoreBit))
            break;
    }
}

void KProtocolWSMP::DropControlBytes(size_t chainOffset, size_t first, size_t count)
{
    for (size_t i = count; i-- > first;)
        GetFrame()->GetFieldStore().DropField(chainOffset + i, 1, {GetId(), kControlBytes[i].token});
}
