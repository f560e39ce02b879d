// The layer's place in the frame, and the way of its bytes to the held packet and back.

#include "packetbuilder/protocols/base/GenericProtocolManager.h"

#include <algorithm>

using NIPB::Result;
using NIPB::Token;

KGenericProtocolManager::KGenericProtocolManager(KIProtocolContext& context, ProtocolId id)
    : KGenericProtocolManager(context, *FindProtocolTraits(id), FindProtocolTraits(id)->token)
{
}

KGenericProtocolManager::KGenericProtocolManager(KIProtocolContext& context, const KProtocolTraits& traits,
                                                 Token protocol)
    : KProtocol(traits, context), mProtocolToken(protocol)
{
}

void KGenericProtocolManager::ResetDefaults()
{
    mHeld = {};
    LocateHeader();
}

void KGenericProtocolManager::UpdateFromFrame()
{
    if (!GetFrame())
        return;
    // A new packet, because the block's bus may have changed.
    mHeld = {};
    if (!CopyFrameToHeldPacket())
        GrowFrameToHeaderEnd();
    UpdateLengthField();
}

void KGenericProtocolManager::GrowFrameToHeaderEnd()
{
    KHostPacket longest = CreateLongestPacket();
    const auto layers = FindLayers(longest.Parse());
    if (layers.empty())
        return;
    const size_t headerEnd = (layers.front().bitOffset + layers.front().bitLength) / 8;
    GetFrame()->SetLength(std::max(GetFrame()->GetLength(), headerEnd));
    CopyFrameToHeldPacket();
}

bool KGenericProtocolManager::Validate()
{
    return CopyFrameToHeldPacket() && InspectPacket(nullptr);
}

ProtocolId KGenericProtocolManager::GetNextProtocolId()
{
    if (!GetFrame())
        return ProtocolId::None;
    KHostPacket longest = CreateLongestPacket();
    const auto layers = FindLayers(longest.Parse());
    return layers.size() > 1 ? TokenToProtocolId(layers[1].token) : ProtocolId::None;
}

int32_t KGenericProtocolManager::SetPayloadLength(uint32_t length)
{
    const int32_t result = KProtocol::SetPayloadLength(length);
    if (result >= 0)
        CopyFrameToHeldPacket();
    return result;
}

std::optional<uint32_t> KGenericProtocolManager::ReadLengthField() const
{
    const LengthField field = GetLengthField();
    const auto count = field.token != NIPB::NToken::kNone ? ReadNumber(field.token) : std::nullopt;
    if (!count)
        return std::nullopt;
    return LengthAfter(std::min<uint64_t>(*count * field.unit, UINT32_MAX), field.headerBytes);
}

void KGenericProtocolManager::WriteLengthField(uint32_t payloadLength)
{
    if (const LengthField field = GetLengthField(); field.token != NIPB::NToken::kNone)
        WriteNumber(field.token, (payloadLength + field.headerBytes) / field.unit);
}

template <class Write>
bool KGenericProtocolManager::EditField(Token token, Write write)
{
    // Other layers write into the frame too, and copying an old packet back would undo that.
    const auto coder = CopyFrameToHeldPacket() ? GetFieldCoder(token) : std::nullopt;
    if (!coder || !write(*coder))
        return false;
    CopyHeldPacketToFrame();
    return true;
}

bool KGenericProtocolManager::WriteValue(FieldId token, KOMValue& value)
{
    if (!EditField(token, [&](const KFieldCoder& coder) { return coder.Write(value); }))
        return false;
    if (token == GetLengthField().token)
        FollowLengthField();
    return true;
}

bool KGenericProtocolManager::WriteNumber(Token token, uint64_t number)
{
    return EditField(token, [&](const KFieldCoder& coder) { return coder.WriteNumber(number); });
}

std::optional<uint64_t> KGenericProtocolManager::ReadNumber(Token token) const
{
    const auto coder = GetFieldCoder(token);
    return coder ? coder->ReadNumber() : std::nullopt;
}

Result KGenericProtocolManager::CreateDefaultPacket(KFrameData& frame)
{
    return CreateDefaultFrame(frame, mProtocolToken, NIPB::NToken::kNone, GetTraits().defaultLength);
}

Result KGenericProtocolManager::CreateDefaultFrame(KFrameData& frame, Token protocol, Token carrier, size_t length)
{
    // The packet has to start empty.
    SetFrame(nullptr);
    KHostPacket packet = CreatePacket();
    if (!packet.BuildDefault(protocol, carrier, length))
        return Result::Failure;
    ReadPacketToFrame(frame, packet);
    PrepareHeldPacket(frame);
    return Result::Ok;
}

Result KGenericProtocolManager::SetFieldByToken(KFrameData& frame, Token token, NIPB::CoderMode mode,
                                                std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return Result::NullArgument;
    SetFrame(&frame);
    const bool written = EditField(token, [&](const KFieldCoder& coder) { return coder.WriteBytes(mode, bytes); });
    return written ? Result::Ok : Result::Failure;
}

Result KGenericProtocolManager::SetFieldByToken(KFrameData& frame, Token token, uint64_t number)
{
    SetFrame(&frame);
    return WriteNumber(token, number) ? Result::Ok : Result::Failure;
}

bool KGenericProtocolManager::PrepareHeldPacket(KFrameData& frame)
{
    SetFrame(&frame);
    return CopyFrameToHeldPacket();
}

std::optional<NIPB::FieldInfo> KGenericProtocolManager::GetFieldInfo(Token token) const
{
    return mHeld.GetField(mProtocolToken, token);
}

std::optional<KFieldCoder> KGenericProtocolManager::GetFieldCoder(Token token) const
{
    const auto field = GetFieldInfo(token);
    if (!field)
        return std::nullopt;
    return KFieldCoder(*mHeld.GetLibrary(), *field);
}

uint16_t KGenericProtocolManager::QueryChecksumField(Token token) const
{
    const KHostPacket packet = CreatePacket();
    const auto field = packet.GetField(mProtocolToken, token);
    return field ? packet.CalculateChecksum(*field).value_or(0) : 0;
}

bool KGenericProtocolManager::CopyFrameToHeldPacket()
{
    if (!GetFrame())
        return false;
    if (!WriteFrameToPacket(mHeld)) {
        mHeld = CreatePacket();
        mHeld.AddOptions(NIPB::kPacketHeld);
    }
    return LocateHeader();
}

void KGenericProtocolManager::CopyHeldPacketToFrame()
{
    ReadPacketToFrame(*GetFrame(), mHeld);
    LocateHeader();
}

KHostPacket KGenericProtocolManager::CreatePacket() const
{
    const bool isWlan = GetContext().GetSettings().busProtocol == BusProtocol::Wlan;
    KHostPacket packet(GetContext().GetPacketLibrary(), isWlan ? NIPB::NToken::kWlan : NIPB::NToken::kEthernet);
    packet.AddOptions(NIPB::kPacketEditable);
    WriteFrameToPacket(packet);
    return packet;
}

KHostPacket KGenericProtocolManager::CreateLongestPacket() const
{
    KHostPacket packet = CreatePacket();
    packet.SetLength(KFrameData::kMaxLength);
    return packet;
}

bool KGenericProtocolManager::WriteFrameToPacket(KHostPacket& packet) const
{
    return GetFrame() && packet.SetBytes(GetFrame()->GetRawBytes());
}

void KGenericProtocolManager::ReadPacketToFrame(KFrameData& frame, const KHostPacket& packet)
{
    frame.SetRawBytes(packet.GetBytes());
}

std::span<const NIPB::LayerListEntry> KGenericProtocolManager::FindLayers(const NIPB::LayerList* layers) const
{
    if (!layers)
        return {};
    // The first of its protocol: the engine's chain ends before a second one.
    const ProtocolId own = TokenToProtocolId(mProtocolToken);
    const auto entries = layers->Entries();
    return {std::ranges::find_if(entries, [&](const auto& entry) { return TokenToProtocolId(entry.token) == own; }),
            entries.end()};
}

bool KGenericProtocolManager::LocateHeader()
{
    ClearTokens();
    const auto layers = FindLayers(mHeld.Parse());
    mListedToken = layers.empty() ? NIPB::NToken::kNone : layers.front().token;
    mHeader = GetFieldInfo(GetTraits().headerToken);
    return mHeader.has_value();
}
