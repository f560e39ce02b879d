#include "host/packetlib/FieldDefinition.h"

#include "host/packetlib/Coder.h"
#include "host/packetlib/protocols/Protocols.h"

#include <bit>
#include <unordered_map>

namespace NPacketLib {

using NIPB::FieldKind;
using NIPB::Result;

namespace {

std::unordered_map<Token, KFieldDefinition> MakeDefinitions()
{
    std::unordered_map<Token, KFieldDefinition> definitions;
    const auto addParts = [&](Token header, Token data) {
        definitions.emplace(header, Field{"Header", {}, Form::Header});
        definitions.emplace(data, Field{"Data", {}, Form::Data});
    };
    addParts(NToken::kHeader, NToken::kData);
    for (const Protocol* protocol : AllProtocols())
        addParts(protocol->headerToken, protocol->DataToken());
    for (const KFieldTable* table : KFieldTable::All()) {
        for (const Field& field : table->Fields())
            definitions.emplace(field.token, field);
    }
    return definitions;
}

} // namespace

const KFieldDefinition* KFieldDefinition::Find(Token token)
{
    static const auto definitions = MakeDefinitions();
    const auto found = definitions.find(WithoutRepetition(token));
    return found == definitions.end() ? nullptr : &found->second;
}

FieldKind KFieldDefinition::GetKind() const
{
    switch (mField.form) {
    case Form::Number:
    case Form::LittleNumber:
    case Form::Checksum:
    case Form::Count:
    case Form::Psid: return FieldKind::Number;
    case Form::BitField:
    case Form::LittleBitField:
    case Form::MirroredBitField: return FieldKind::BitField;
    case Form::Bytes:
    case Form::Identifier: return FieldKind::Bytes;
    case Form::Text: return FieldKind::Text;
    case Form::Mac: return FieldKind::Mac;
    case Form::IPv4: return FieldKind::IPv4;
    case Form::IPv6: return FieldKind::IPv6;
    case Form::Header: return FieldKind::Header;
    case Form::Data: break;
    }
    return FieldKind::Data;
}

uint32_t KFieldDefinition::GetFlags() const
{
    switch (mField.form) {
    case Form::Checksum: return NIPB::kFieldIsChecksum;
    case Form::Identifier:
    case Form::Mac: return NIPB::kFieldShownWithColons;
    default: return 0;
    }
}

Result KFieldDefinition::GetName(char* buffer, uint32_t size) const
{
    if (!buffer || size == 0)
        return Result::NullArgument;
    CopyText(mField.name, {buffer, size});
    return Result::Ok;
}

Result KFieldDefinition::EnumerateValues(NIPB::IPacket*, NIPB::IValueTableDefinition* sink) const
{
    if (!sink)
        return Result::NullArgument;
    // The names of a field of bytes are those of its first byte, and no values to choose from.
    if (GetKind() == FieldKind::Bytes)
        return Result::Ok;

    const auto notation = mField.meaning.hexadecimal ? NIPB::ValueNotation::Hexadecimal : NIPB::ValueNotation::Decimal;
    for (const auto& [value, name] : mField.meaning.names) {
        const size_t bitCount = std::max<size_t>(mField.bits.length, std::bit_width(value));
        NIPB::ValueRecord record{name, notation, static_cast<uint32_t>(std::bit_ceil((bitCount + 7) / 8))};
        for (size_t i = 0; i < std::size(record.value); ++i)
            record.value[i] = static_cast<uint8_t>(value >> (i * 8));
        if (const Result result = sink->AddValue(&record); result != Result::Ok)
            return result;
    }
    return Result::Ok;
}

} // namespace NPacketLib
