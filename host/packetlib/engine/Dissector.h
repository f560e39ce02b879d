#pragma once

#include "host/packetlib/engine/Layer.h"

namespace NPacketLib {

constexpr const char* kNoRoom = "More than there is room for";

/// The place in a packet where a table of fields lies.
class KGroup {
public:
    KGroup(ByteView packet, size_t offset) : mPacket(packet), mOffset(offset) {}

    size_t Offset() const { return mOffset; }
    Bits Locate(Bits field) const { return field.At(mOffset); }
    /// A big-endian field's value; 0 past the packet's end.
    uint64_t operator[](Bits field) const { return ReadBits(mPacket, field, mOffset); }

private:
    ByteView mPacket;
    size_t mOffset;
};

/// The cursor with which a protocol walks one layer. The protocol needn't check for the packet's end: what lies past
/// it reads as zero, and a layer whose header ends there is dropped. Its loops must stop when Room() runs out.
class KDissector {
public:
    /// Fills the layer, whose start is given. With a list it also notes every field there; without, it allocates
    /// nothing.
    KDissector(ByteView packet, Layer& layer, std::vector<PlacedField>* fields)
        : mPacket(packet), mLayer(layer), mFields(fields), mPosition(layer.start.offset)
    {
    }

    /// Lets the layer's protocol walk it, and tells what comes next.
    Handover Run()
    {
        mLayer.token = mLayer.GetProtocol().token;
        mLayer.end = mLayer.start.limit;
        mLayer.GetProtocol().dissect(*this);
        EndHeader();
        return {mNext, mLayer.headerEnd, mLayer.end, mNextVariant, mFragment || mLayer.start.fragment};
    }

    size_t Position() const { return mPosition; }
    /// The bytes from the cursor to the end that the length fields so far allow.
    size_t Room() const { return mLayer.end > mPosition ? mLayer.end - mPosition : 0; }
    uint32_t Variant() const { return mLayer.start.variant; }
    KGroup Here() const { return {mPacket, mPosition}; }
    void MoveTo(size_t position) { mPosition = position; }

    /// Puts those fields at the cursor that fit into `size` bytes. What is put inside them becomes their children.
    KGroup Show(const KFieldTable& table, size_t size)
    {
        if (mFields)
            Note(table, size);
        return Here();
    }

    /// The same, and moves past them.
    KGroup Take(const KFieldTable& table, size_t size)
    {
        const KGroup group = Show(table, size);
        mPosition += size;
        return group;
    }

    KGroup Show(const KFieldTable& table) { return Show(table, table.Size()); }
    KGroup Take(const KFieldTable& table) { return Take(table, table.Size()); }

    /// Takes a table as often as a field says, or warns of that field and takes as many as there is room for.
    void TakeList(const KFieldTable& table, Bits countField);
    /// Takes a table whose one field is a count or a PSID, and tells where that lies.
    Bits TakeVariable(const KFieldTable& table);
    size_t ReadCount(Bits field) const;

    /// The header ends at the cursor, and further fields lie in the data. Without this call, it ends with the walk.
    void EndHeader()
    {
        if (mLayer.headerEnd == 0)
            mLayer.headerEnd = mPosition;
    }

    /// Ends the layer where a length field says, which counts bytes from the given position.
    void Limit(const KGroup& group, Bits field, size_t countsFrom)
    {
        Limit({group.Locate(field), Form::Number, countsFrom}, group[field]);
    }
    void LimitByCount(Bits field, size_t countsFrom) { Limit({field, Form::Count, countsFrom}, ReadCount(field)); }

    void Warn(Bits field, const char* text) { mLayer.Warn(field, text); }
    void SetEndpoints(Bits source, Bits destination)
    {
        mLayer.endpoints = {source.FirstByte(), destination.FirstByte(), source.ByteCount()};
    }
    /// A source route names another destination than the header's.
    void SetFinalDestination(size_t position) { mLayer.endpoints.destination = position; }
    /// Lists the layer under the token of its format in place of its protocol's.
    void SetToken(Token token) { mLayer.token = token; }
    void SetFragment() { mFragment = true; }
    /// Names the layer that follows the header, if any.
    void Continue(const Protocol* next, uint64_t variant = 0)
    {
        mNext = next;
        mNextVariant = static_cast<uint32_t>(variant);
    }

private:
    void Limit(const LengthField& field, uint64_t length)
    {
        mLayer.length = field;
        if (field.countsFrom + length <= mLayer.end)
            mLayer.end = field.countsFrom + length;
        else if (!mLayer.start.fragment)
            Warn(field.bits, kNoRoom);
    }

    void Note(const KFieldTable& table, size_t size);

    ByteView mPacket;
    Layer& mLayer;
    std::vector<PlacedField>* mFields;
    size_t mPosition;
    const Protocol* mNext = nullptr;
    uint32_t mNextVariant = 0;
    bool mFragment = false;
};

/// The fields that a type number brings.
struct Body {
    uint32_t type;
    const KFieldTable* fields;
    bool repeated = false; ///< Of an option: its value is a list of these.
};

inline const Body* FindBody(std::span<const Body> bodies, uint64_t type)
{
    const auto found = std::ranges::find(bodies, type, &Body::type);
    return found == bodies.end() ? nullptr : &*found;
}

} // namespace NPacketLib
