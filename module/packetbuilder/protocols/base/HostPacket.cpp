#include "packetbuilder/protocols/base/HostPacket.h"

#include "packetbuilder/frames/FrameData.h"

#include <algorithm>

using NIPB::Result;

KHostPacket::KHostPacket(NIPB::IPacketLibrary* library, NIPB::Token link) : mLink(link)
{
    NIPB::IPacket* packet = nullptr;
    if (library && library->CreatePacket(link, 0, KFrameData::kMaxLength, &packet) == Result::Ok)
        mPacket = {packet, Releaser{library}};
}

void KHostPacket::AddOptions(uint32_t flags)
{
    NIPB::PacketOptions* options = nullptr;
    if (mPacket && mPacket->GetOptions(&options) == Result::Ok)
        options->flags |= flags;
}

std::span<const uint8_t> KHostPacket::GetBytes() const
{
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    if (!mPacket || mPacket->GetBuffer(&buffer) != Result::Ok || mPacket->GetLength(&length) != Result::Ok)
        return {};
    return {buffer, length};
}

bool KHostPacket::SetBytes(std::span<const uint8_t> bytes)
{
    uint8_t* buffer = nullptr;
    if (!SetLength(bytes.size()) || mPacket->GetBuffer(&buffer) != Result::Ok)
        return false;
    std::ranges::copy(bytes, buffer);
    return true;
}

bool KHostPacket::SetLength(size_t length)
{
    return mPacket && mPacket->SetLength(length) == Result::Ok;
}

bool KHostPacket::BuildDefault(NIPB::Token protocol, NIPB::Token carrier, size_t length)
{
    NIPB::ProtocolInfo added;
    if (!mPacket || GetLibrary()->AddLayer(Get(), protocol, carrier, &added) != Result::Ok)
        return false;
    auto data = GetField(protocol, NIPB::NToken::kData);
    return data && ResizeField(*data, length - std::min<size_t>(length, data->bitOffset / 8)) &&
           GetLibrary()->CompletePacket(Get(), 0) == Result::Ok;
}

const NIPB::LayerList* KHostPacket::Parse()
{
    const NIPB::LayerList* layers = nullptr;
    if (!mPacket || GetLibrary()->Parse(Get(), mLink, 0) != Result::Ok || mPacket->GetLayerList(&layers) != Result::Ok)
        return nullptr;
    return layers;
}

std::optional<NIPB::FieldInfo> KHostPacket::GetField(NIPB::Token protocol, NIPB::Token field) const
{
    NIPB::FieldInfo info;
    if (!mPacket || GetLibrary()->GetField(Get(), protocol, field, &info) != Result::Ok)
        return std::nullopt;
    return info;
}

bool KHostPacket::ResizeField(NIPB::FieldInfo& field, uint32_t byteCount)
{
    return mPacket && GetLibrary()->SetFieldLength(&field, static_cast<int32_t>(byteCount * 8), &field) == Result::Ok;
}

std::optional<uint16_t> KHostPacket::CalculateChecksum(const NIPB::FieldInfo& field) const
{
    uint16_t value = 0;
    if (!mPacket || GetLibrary()->CalculateValue(&field, NIPB::CoderMode::Integer, sizeof value, &value) != Result::Ok)
        return std::nullopt;
    return value;
}
