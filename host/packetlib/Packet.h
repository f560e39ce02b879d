#pragma once

#include "host/packetlib/FieldDefinition.h"
#include "host/packetlib/engine/Layout.h"

namespace NPacketLib {

class KPacket;

/// An entry of a packet's layer list.
class KLayerEntry final : public NIPB::ILayer {
public:
    void Bind(KPacket& packet, const NIPB::LayerListEntry& entry)
    {
        mPacket = &packet;
        mEntry = &entry;
    }

    Token GetToken() override { return mEntry->token; }
    NIPB::Result Inspect(NIPB::InspectionDepth depth, NIPB::IPacketInspector* inspector) override;

private:
    KPacket* mPacket = nullptr;
    const NIPB::LayerListEntry* mEntry = nullptr;
};

/// The bytes of a packet. Its owner changes them without telling, so every question lays them out anew.
class KPacket final : public NIPB::IPacket {
public:
    KPacket(const Protocol& link, size_t capacity);
    KPacket(const KPacket&) = delete;
    KPacket& operator=(const KPacket&) = delete;

    ByteSpan Bytes() { return {mStorage.data(), mLength}; }
    const Protocol& Link() const { return *mLink; }
    /// Good until the bytes change.
    const KLayout& Layout();

    void Parse(const Protocol& link);
    NIPB::Result FindField(Token protocol, Token field, NIPB::FieldInfo& info);
    NIPB::FieldInfo MakeFieldInfo(size_t layerIndex, Token token, Bits bits);
    /// Makes the bytes at `offset` `newSize` long in place of `oldSize`, by cutting or adding zeros at their end.
    /// Fails beyond the capacity.
    bool Resize(size_t offset, size_t oldSize, size_t newSize);
    bool Assign(ByteView bytes);

    NIPB::Result GetLength(uint32_t* length) override;
    NIPB::Result GetBuffer(uint8_t** buffer) override;
    NIPB::Result GetLayerList(const NIPB::LayerList** list) override;
    NIPB::Result SetLength(uint32_t length) override;
    NIPB::Result GetOptions(NIPB::PacketOptions** options) override;

private:
    /// The fields of the layer that was last asked for, since an inspector asks for each of them in turn.
    struct FieldList {
        const Protocol* link = nullptr;
        size_t layerIndex = 0;
        std::vector<uint8_t> bytes;
        std::vector<PlacedField> fields;
    };

    /// Of a layer of the present layout.
    std::span<const PlacedField> FieldsOf(size_t layerIndex);

    const Protocol* mLink;
    std::vector<uint8_t> mStorage;
    size_t mLength = 0;
    NIPB::PacketOptions mOptions;
    NIPB::LayerList mList;
    std::array<KLayerEntry, NIPB::kMaxLayers> mEntries;
    KLayout mLayout;
    FieldList mListed;
};

/// What a caller's FieldInfo names, checked against the packet as it is now.
struct BoundField {
    KPacket& packet;
    const Field& field;
    Bits bits;

    static std::optional<BoundField> From(const NIPB::FieldInfo& info);

    ByteSpan Bytes() const { return packet.Bytes().subspan(bits.FirstByte(), bits.ByteCount()); }
    bool IsHeaderOrData() const { return field.form == Form::Header || field.form == Form::Data; }
};

/// Hands a value out through a pointer that a caller gave.
template <class Value>
NIPB::Result HandOut(std::type_identity_t<Value> value, Value* out)
{
    if (!out)
        return NIPB::Result::NullArgument;
    *out = value;
    return NIPB::Result::Ok;
}

} // namespace NPacketLib
