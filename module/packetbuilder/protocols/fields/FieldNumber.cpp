#include "packetbuilder/protocols/fields/FieldNumber.h"

#include "objectmodel/OMNumber.h"

namespace {

bool Has64Bits(const KOMValue& value)
{
    const auto* number = dynamic_cast<const KOMNumber*>(&value);
    return number && number->GetKind() == KOMNumber::Kind::UInt64;
}

} // namespace

uint64_t GetFieldNumber(const KOMValue& value)
{
    return Has64Bits(value) ? static_cast<uint64_t>(value.GetInt64()) : static_cast<uint32_t>(value.GetInt());
}

bool SetFieldNumber(KOMValue& value, uint64_t number)
{
    return Has64Bits(value) ? value.SetInt64(static_cast<int64_t>(number)) : value.SetInt(static_cast<int32_t>(number));
}
