// The header's bits: reading and writing fields, lengths, the checksum and the options.

#include "packetbuilder/protocols/layers/TableProtocol.h"

#include "packetbuilder/protocols/fields/FieldNumber.h"

#include <algorithm>

KTableProtocol::KTableProtocol(KIProtocolContext& context, const KHeaderFormat& format)
    : KProtocol(*FindProtocolTraits(format.protocol), context), mFormat(format)
{
}

void KTableProtocol::UpdateFromFrame()
{
    UpdateLengthField();
    if (WritesChecksum())
        Write(*FindByRole(FieldRole::Checksum), GetOwnChecksum());
}

uint32_t KTableProtocol::GetHeaderLength() const
{
    return mFormat.fixedLength + GetOptionCount() * kWordSize;
}

FieldId KTableProtocol::GetFieldId(size_t ordinal)
{
    if (ordinal < mFormat.fields.size())
        return mFormat.fields[ordinal].place.id;
    const size_t option = ordinal - mFormat.fields.size();
    return mFormat.firstOption != kNoField && option < kMaxOptions ? GetOptionPlace(option).id : kNoField;
}

bool KTableProtocol::ReadField(FieldId id, KEntryDescData& descriptor)
{
    const auto bits = Locate(id);
    if (bits && bits->role == FieldRole::Checksum)
        descriptor.GetFlags().automatic = descriptor.GetFlags().commitAtOnce = GetAutomaticChecksum();
    return ReadValue(id, descriptor.GetValue());
}

bool KTableProtocol::ReadValue(FieldId id, KOMValue& value)
{
    const auto bits = Locate(id);
    if (!bits || !GetFrame())
        return false;

    if (bits->role == FieldRole::Address) {
        auto* address = dynamic_cast<KOMIPAddressField*>(&value);
        if (address)
            address->SetBytes(ReadAddress(id));
        return address != nullptr;
    }
    return SetFieldNumber(value, ReadNumber(id));
}

uint32_t KTableProtocol::ReadNumber(FieldId id) const
{
    const Bits bits = *Locate(id);
    return ReadBits(bits.position, bits.count);
}

KOMIPAddressField::Bytes KTableProtocol::ReadAddress(FieldId id) const
{
    const uint32_t address = ReadNumber(id);
    return {uint8_t(address >> 24), uint8_t(address >> 16), uint8_t(address >> 8), uint8_t(address)};
}

bool KTableProtocol::WriteValue(FieldId id, KOMValue& value)
{
    const auto bits = Locate(id);
    if (!bits || !GetFrame())
        return false;

    if (bits->role == FieldRole::Address) {
        const auto* address = dynamic_cast<KOMIPAddressField*>(&value);
        return address && GetFrame()->SetBytes((GetBitOffset() + bits->position) / 8, address->GetBytes());
    }
    const uint64_t number = GetFieldNumber(value);
    WriteBits(bits->position, bits->count, bits->isChild ? number : std::min(number, MaxFieldNumber(bits->count)));
    if (bits->role == FieldRole::Length)
        FollowLengthField();
    return true;
}

std::optional<uint32_t> KTableProtocol::ReadLengthField() const
{
    const KHeaderField* field = FindByRole(FieldRole::Length);
    if (!field)
        return std::nullopt;
    return LengthAfter(Read(*field), GetHeaderLength());
}

void KTableProtocol::WriteLengthField(uint32_t payloadLength)
{
    if (const KHeaderField* field = FindByRole(FieldRole::Length))
        Write(*field, GetHeaderLength() + payloadLength);
}

std::span<const uint8_t> KTableProtocol::GetFormBytes() const
{
    const KHeaderField* words = FindByRole(FieldRole::HeaderWords);
    const auto frame = GetFrame() ? GetFrame()->GetRawBytes() : std::span<const uint8_t>();
    if (!words)
        return {};
    const size_t first = std::min<size_t>((GetBitOffset() + words->place.bitPosition) / 8, frame.size());
    const size_t end = (GetBitOffset() + words->place.bitPosition + words->place.bitLength + 7) / 8;
    return frame.subspan(first, std::min(end, frame.size()) - first);
}

std::vector<KFieldPlace> KTableProtocol::ListFields()
{
    std::vector<KFieldPlace> fields;
    fields.reserve(mFormat.fields.size() + GetOptionCount());
    for (const KHeaderField& field : mFormat.fields)
        fields.push_back(field.place);
    for (uint32_t index = 0; index < GetOptionCount(); ++index)
        fields.push_back(GetOptionPlace(index));
    return fields;
}

void KTableProtocol::Write(const KHeaderField& field, uint32_t value)
{
    WriteBits(field.place.bitPosition, field.place.bitLength, value);
}

const KHeaderField* KTableProtocol::FindByRole(FieldRole role) const
{
    const auto found = std::ranges::find(mFormat.fields, role, &KHeaderField::role);
    return found != mFormat.fields.end() ? &*found : nullptr;
}

std::optional<KTableProtocol::Bits> KTableProtocol::Locate(FieldId id) const
{
    for (const KHeaderField& field : mFormat.fields) {
        if (field.place.id == id)
            return Bits{field.role, field.place.bitPosition, field.place.bitLength};
        for (const KHeaderField& child : field.children) {
            if (child.place.id == id)
                return Bits{child.role, field.place.bitPosition + child.offset, child.place.bitLength, true};
        }
    }
    if (mFormat.firstOption == kNoField || id < mFormat.firstOption || id >= mFormat.firstOption + kMaxOptions)
        return std::nullopt;
    const KFieldPlace option = GetOptionPlace(id - mFormat.firstOption);
    return Bits{FieldRole::Option, option.bitPosition, option.bitLength};
}

uint32_t KTableProtocol::GetOptionCount() const
{
    const KHeaderField* words = FindByRole(FieldRole::HeaderWords);
    return words ? LengthAfter(Read(*words), mFormat.fixedLength / kWordSize) : 0;
}

KFieldPlace KTableProtocol::GetOptionPlace(uint32_t index) const
{
    return {mFormat.firstOption + index, (mFormat.fixedLength + index * kWordSize) * 8, kWordSize * 8};
}
