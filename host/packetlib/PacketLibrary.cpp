#include "host/packetlib/PacketLibrary.h"

#include "host/packetlib/Building.h"
#include "host/packetlib/Coder.h"
#include "host/packetlib/engine/Checksum.h"
#include "host/packetlib/engine/FieldText.h"
#include "host/packetlib/protocols/Protocols.h"

#include <memory>

namespace NPacketLib {

using NIPB::FieldInfo;
using NIPB::IPacket;
using NIPB::Result;

namespace {

/// Well above any frame, and small enough for every bit position to fit the records.
constexpr uint32_t kMaxCapacity = 1 << 20;

KPacket& Own(IPacket* packet)
{
    return static_cast<KPacket&>(*packet);
}

class KPacketLibrary final : public NIPB::IPacketLibrary {
public:
    Result GetCoder(NIPB::CoderKind kind, NIPB::ICoder** coder) override
    {
        NIPB::ICoder* found = FindCoder(kind);
        return found ? HandOut(found, coder) : Result::Failure;
    }

    Result CreatePacket(Token link, uint32_t, uint32_t capacity, IPacket** packet) override
    {
        if (!packet)
            return Result::NullArgument;
        const Protocol* protocol = FindLink(link);
        if (!protocol || capacity == 0 || capacity > kMaxCapacity)
            return Result::Failure;
        return HandOut(std::make_unique<KPacket>(*protocol, capacity).release(), packet);
    }

    Result ReleasePacket(IPacket* packet) override
    {
        const std::unique_ptr<KPacket> owner(static_cast<KPacket*>(packet));
        return owner ? Result::Ok : Result::NullArgument;
    }

    Result AddLayer(IPacket* packet, Token protocol, Token carrier, NIPB::ProtocolInfo* added) override
    {
        if (!packet)
            return Result::NullArgument;
        const Protocol* top = FindProtocol(protocol);
        const Protocol* below = FindProtocol(carrier);
        if (!top || (!below && carrier != NToken::kNone))
            return Result::LayerNotFound;
        if (!BuildDefaultPacket(Own(packet), *top, below))
            return Result::Failure;
        return added ? GetProtocol(packet, protocol, added) : Result::Ok;
    }

    Result CompletePacket(IPacket* packet, uint32_t) override
    {
        if (!packet)
            return Result::NullArgument;
        return NPacketLib::CompletePacket(Own(packet)) ? Result::Ok : Result::Failure;
    }

    Result Parse(IPacket* packet, Token link, uint32_t) override
    {
        if (!packet)
            return Result::NullArgument;
        const Protocol* protocol = FindLink(link);
        if (!protocol)
            return Result::Failure;
        Own(packet).Parse(*protocol);
        return Result::Ok;
    }

    Result GetProtocol(IPacket* packet, Token protocol, NIPB::ProtocolInfo* info) override
    {
        if (!packet)
            return Result::NullArgument;
        const KLayout& layout = Own(packet).Layout();
        const auto index = layout.Find(protocol);
        return index ? HandOut({layout.Layers()[*index].token, &ProtocolEntry()}, info) : Result::LayerNotFound;
    }

    Result GetField(IPacket* packet, Token protocol, Token field, FieldInfo* info) override
    {
        return packet && info ? Own(packet).FindField(protocol, field, *info) : Result::NullArgument;
    }

    Result SetFieldLength(const FieldInfo* field, int32_t bitLength, FieldInfo* resized) override
    {
        if (!field)
            return Result::NullArgument;
        FieldInfo info = *field;
        info.bitLength = std::max(bitLength, 0);
        const auto target = BoundField::From(*field);
        if (!target || info.bitLength % 8 != 0 || !ResizeField(*target, info.bitLength / 8))
            return Result::Failure;
        return resized ? HandOut(info, resized) : Result::Ok;
    }

    Result CalculateValue(const FieldInfo* field, NIPB::CoderMode mode, uint32_t size, void* value) override
    {
        if (!field || !value)
            return Result::NullArgument;
        const auto source = BoundField::From(*field);
        if (!source || (mode != NIPB::CoderMode::Integer && mode != NIPB::CoderMode::ShortInteger))
            return Result::Failure;

        const KLayout& layout = source->packet.Layout();
        const size_t index = field->layerIndex;
        if (source->field.form != Form::Checksum || index >= layout.Layers().size() ||
            ChecksumField(layout.Layers()[index]) != source->bits)
            return Result::Failure;
        const bool stored = StoreInteger(CorrectChecksum(layout, index), {static_cast<uint8_t*>(value), size});
        return stored ? Result::Ok : Result::Failure;
    }
};

class KProtocolConstants final : public NIPB::IProtocolConstants {
public:
    Result GetFieldDefinition(Token field, const NIPB::IFieldDefinition** definition) override
    {
        const KFieldDefinition* found = KFieldDefinition::Find(field);
        return found ? HandOut(found, definition) : Result::FieldNotFound;
    }

    Result GetEtherType(Token protocol, uint16_t* type) override
    {
        const auto found = std::ranges::find(kEtherTypeSuccessors, FindProtocol(protocol), &Successor::protocol);
        if (found == std::end(kEtherTypeSuccessors))
            return Result::LayerNotFound;
        return HandOut(static_cast<uint16_t>(found->number), type);
    }
};

constinit KPacketLibrary gLibrary;
constinit KProtocolConstants gConstants;

} // namespace

NIPB::IPacketLibrary& PacketLibrary()
{
    return gLibrary;
}

NIPB::IProtocolConstants& ProtocolConstants()
{
    return gConstants;
}

FrameSummary Summarize(Token link, ByteView frame)
{
    KLayout layout;
    if (const Protocol* protocol = FindLink(link))
        layout.Parse(frame, *protocol);
    if (layout.Layers().empty())
        return {};

    Endpoints ends;
    for (const Layer& layer : layout.Layers()) {
        if (layer.endpoints.size != 0)
            ends = layer.endpoints;
    }
    return {AddressText(frame.subspan(ends.source, ends.size)), AddressText(frame.subspan(ends.destination, ends.size)),
            layout.Layers().back().GetProtocol().name};
}

} // namespace NPacketLib
