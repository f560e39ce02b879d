// Any text into every value that reads one. What a value then writes must read back as the same value.

#include "objectmodel/OMBitField.h"
#include "objectmodel/OMBool.h"
#include "objectmodel/OMData.h"
#include "objectmodel/OMEnum.h"
#include "objectmodel/OMIPAddressField.h"
#include "objectmodel/OMIPv6Address.h"
#include "objectmodel/OMMacId.h"
#include "objectmodel/OMNumber.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace {

using NCommon::NIP::KIPv6Address;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Both clones come from the same blank, so the second reads with the same kind and layout as the
// first. Text that the value refuses ends the check.
void ReadAndReadBack(const KOMValue& blank, const char* text)
{
    const KRef<KOMValue> first = blank.Clone();
    const KRef<KOMValue> second = blank.Clone();
    if (first->FromText(text))
        Require(second->FromText(first->ToText().c_str()) && second->ToText() == first->ToText());
}

/// The C library judges both the reading and the writing.
void CheckIPv6(const char* text, uint32_t format)
{
    // The kAsEntered bit is masked out, so it never reaches the address, whatever the input holds.
    const KIPv6Address address(text, format & ~KIPv6Address::kAsEntered);
    KIPv6Address::Bytes expected;
    // This works one way only: what inet_pton takes must be valid here with the same bytes, but
    // text that it refuses may still be taken. The check after it holds for refused text too, as
    // the address must still write something that inet_pton reads back to its bytes.
    if (inet_pton(AF_INET6, text, expected.data()) == 1)
        Require(KIPv6Address::IsValidText(text) && address.GetBytes() == expected);
    Require(inet_pton(AF_INET6, address.GetText().c_str(), expected.data()) == 1 && address.GetBytes() == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint32_t flags = data[0];
    // The copy adds the terminator that the raw input lacks. A zero byte within the input ends the
    // text early.
    const std::string input(data + 1, data + size);
    const char* text = input.c_str();

    for (const auto kind : {KOMNumber::Kind::Int32, KOMNumber::Kind::UInt64})
        ReadAndReadBack(KOMNumber(kind), text);
    ReadAndReadBack(KOMBool(), text);
    ReadAndReadBack(KOMMacId(), text);
    ReadAndReadBack(KOMIPAddressField(), text);
    ReadAndReadBack(KOMIPv6Address(), text);
    CheckIPv6(text, flags);

    KOMBitField bits;
    // The remainder runs from 0 to 39, so it also goes past the 32 given next to it.
    bits.SetLayout(flags % 40, 32, 0);
    ReadAndReadBack(bits, text);

    KOMData bytes(8);
    bytes.SetFlags(flags);
    bytes.FromText(text);
    // The length must stay 8 however short, long or malformed the text is.
    Require(bytes.GetLength() == 8);

    KOMNumber real(KOMNumber::Kind::Float);
    real.FromText(text);
    // Text such as 1e30 fits a float but neither integer kind, so the conversion meets values out
    // of range. No result is compared here.
    real.ConvertKind(flags & 1 ? KOMNumber::Kind::Int32 : KOMNumber::Kind::UInt64);
    KOMEnum().FromText(text);
    return 0;
}
