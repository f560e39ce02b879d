#include "host/packetlib/engine/Dissector.h"

#include "host/packetlib/engine/FieldValue.h"

namespace NPacketLib {
namespace {

/// Further repetitions of a table stay bytes of the header or the data, so that no packet floods a field list.
constexpr Token kMaxRepetitions = 64;

} // namespace

void KDissector::TakeList(const KFieldTable& table, Bits countField)
{
    for (uint64_t count = ReadBits(mPacket, countField); count > 0; --count) {
        if (table.Size() > Room())
            return Warn(countField, kNoRoom);
        Take(table);
    }
}

Bits KDissector::TakeVariable(const KFieldTable& table)
{
    const size_t size = VariableSize(static_cast<uint8_t>(Here()[{0, 8}]));
    return Take(table, size).Locate({0, size * 8});
}

size_t KDissector::ReadCount(Bits field) const
{
    return ReadNumber(mPacket, field, Form::Count).value_or(0);
}

void KDissector::Note(const KFieldTable& table, size_t size)
{
    const auto last = std::ranges::find(mFields->rbegin(), mFields->rend(), table.Fields().data(), &PlacedField::field);
    const Token repetition = last == mFields->rend() ? 0 : (last->token >> kRepetitionShift) + 1;
    if (repetition >= kMaxRepetitions)
        return;

    for (const Field& field : table.Fields()) {
        Bits bits = field.bits;
        if (bits.length == kRest && bits.offset < size * 8)
            bits.length = size * 8 - bits.offset;
        if (bits.length != 0 && bits.EndByte() <= size)
            mFields->push_back({&field, field.token | repetition << kRepetitionShift, bits.At(mPosition)});
    }
}

} // namespace NPacketLib
