#include "host/packetlib/engine/Field.h"

#include <algorithm>

namespace NPacketLib {
namespace {

/// Above every token that has a fixed number.
constexpr Token kFirstFreeToken = 0x10000;

struct Registry {
    std::vector<const KFieldTable*> tables;
    Token nextToken = kFirstFreeToken;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

KFieldTable::KFieldTable(std::initializer_list<Field> fields) : mFields(fields)
{
    Registry& registry = TheRegistry();
    registry.tables.push_back(this);
    for (Field& field : mFields) {
        if (field.token == NToken::kNone)
            field.token = registry.nextToken++;
        mSize = std::max(mSize, field.bits.EndByte());
    }
}

std::span<const KFieldTable* const> KFieldTable::All()
{
    return TheRegistry().tables;
}

} // namespace NPacketLib
