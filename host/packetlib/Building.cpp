#include "host/packetlib/Building.h"

#include "host/packetlib/engine/Checksum.h"
#include "host/packetlib/engine/FieldValue.h"

namespace NPacketLib {
namespace {

/// The protocols of a default packet, the link layer first.
std::vector<const Protocol*> DefaultStack(const Protocol& link, const Protocol& protocol, const Protocol* carrier)
{
    std::vector<const Protocol*> stack{&protocol};
    for (const Protocol* below = carrier ? carrier : protocol.carrier; below; below = below->carrier)
        stack.push_back(below);
    if (stack.back() != &link)
        stack.push_back(&link);
    std::ranges::reverse(stack);
    stack.insert(stack.end(), protocol.followers.begin(), protocol.followers.end());
    return stack;
}

bool WriteLength(KPacket& packet, const Layer& layer)
{
    const LengthField& field = layer.length;
    const size_t end = layer.GetProtocol().padded ? layer.DataEnd() : packet.Bytes().size();
    const size_t length = end - std::min(end, field.countsFrom);

    Bits bits = field.bits;
    while (field.form == Form::Count && length > MaxCount(bits.ByteCount())) {
        if (bits.ByteCount() == kMaxVariableSize || !packet.Resize(bits.EndByte(), 0, 1))
            return false;
        bits.length += 8;
    }
    return WriteNumber(packet.Bytes(), bits, field.form, length);
}

/// From the inside out, since a count that grows by a byte makes the outer layers longer; and again for as long as the
/// new lengths bring further layers to light.
bool WriteLengths(KPacket& packet)
{
    for (size_t done = 0;;) {
        const std::span<const Layer> layers = packet.Layout().Layers();
        if (layers.size() <= done)
            return true;
        for (size_t i = done = layers.size(); i-- > 0;) {
            if (layers[i].length.bits.length != 0 && !WriteLength(packet, layers[i]))
                return false;
        }
    }
}

void WriteChecksums(KPacket& packet)
{
    const KLayout& layout = packet.Layout();
    for (size_t i = layout.Layers().size(); i-- > 0;) {
        if (const Bits field = ChecksumField(layout.Layers()[i]); field.length != 0)
            WriteBits(packet.Bytes(), field, CorrectChecksum(layout, i));
    }
}

} // namespace

bool BuildDefaultPacket(KPacket& packet, const Protocol& protocol, const Protocol* carrier)
{
    std::vector<uint8_t> bytes;
    const Protocol* below = nullptr;
    for (const Protocol* next : DefaultStack(packet.Link(), protocol, carrier)) {
        if (below && !(below->carry && below->carry(bytes, bytes.size() - below->defaults.size(), *next)))
            return false;
        bytes.insert(bytes.end(), next->defaults.begin(), next->defaults.end());
        below = next;
    }
    return packet.Assign(bytes) && CompletePacket(packet);
}

bool CompletePacket(KPacket& packet)
{
    const std::vector<uint8_t> before(packet.Bytes().begin(), packet.Bytes().end());
    if (!WriteLengths(packet)) {
        packet.Assign(before);
        return false;
    }
    WriteChecksums(packet);
    return true;
}

bool ResizeField(const BoundField& target, size_t size)
{
    const Form form = target.field.form;
    const bool variable = (form == Form::Count || form == Form::Psid) && size >= 1 && size <= kMaxVariableSize;
    if (size == target.bits.ByteCount())
        return true;
    if (!(variable || form == Form::Data) ||
        !target.packet.Resize(target.bits.FirstByte(), target.bits.ByteCount(), size))
        return false;
    if (variable)
        ClearVariable(target.packet.Bytes(), {target.bits.offset, size * 8});
    return true;
}

} // namespace NPacketLib
