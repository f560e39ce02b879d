#pragma once

#include "host/packetlib/engine/Bits.h"
#include "sdk/packet/Tokens.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace NPacketLib {

using NIPB::Token;
namespace NToken = NIPB::NToken;

/// How a field's bits stand for its value, and how the value is shown.
enum class Form : uint8_t {
    Number,
    BitField,
    Checksum,
    LittleNumber,     ///< Little-endian; its bits are counted from the lowest bit of the first byte.
    LittleBitField,   ///< The same.
    MirroredBitField, ///< The same, but the first bit is the number's highest.
    Count,            ///< A number of one to four bytes, whose leading bits tell how many.
    Psid,             ///< The same, but those bits are part of the number as people write it.
    Bytes,
    Identifier, ///< Bytes that are shown with colons.
    Text,
    Mac,
    IPv4,
    IPv6,
    Header,
    Data,
};

struct NamedValue {
    uint32_t value;
    const char* name;
};

/// What a number says to a reader. For a field of bytes, the names are those of its first byte.
struct Meaning {
    std::span<const NamedValue> names;
    bool hexadecimal = false;
    const char* unit = nullptr;
    double scale = 1;
    bool isSigned = false;
};

constexpr Meaning Named(std::span<const NamedValue> names)
{
    return {.names = names};
}

constexpr Meaning Hex(std::span<const NamedValue> names = {})
{
    return {.names = names, .hexadecimal = true};
}

/// A quantity: the number counts steps of `scale` units.
constexpr Meaning Unit(const char* unit, double scale = 1)
{
    return {.unit = unit, .scale = scale};
}

constexpr Meaning SignedUnit(const char* unit, double scale = 1)
{
    return {.unit = unit, .scale = scale, .isSigned = true};
}

/// As a field's length: all the bits up to the end of its group.
constexpr size_t kRest = 0;

/// One row of a protocol's table. A field that lies inside the one before it is that field's child.
struct Field {
    const char* name;
    Bits bits; ///< From the start of its table.
    Form form = Form::Number;
    Meaning meaning;
    Token token = NToken::kNone; ///< Given only where callers rely on the number.
};

/// Fields that come together: a header, a message's body, an option. Tables are constants of their files; each
/// enters itself in All(), and numbers the rows that have no token.
class KFieldTable {
public:
    KFieldTable(std::initializer_list<Field> fields);
    KFieldTable(const KFieldTable&) = delete;
    KFieldTable& operator=(const KFieldTable&) = delete;

    std::span<const Field> Fields() const { return mFields; }
    /// The bytes that the fields of fixed length take.
    size_t Size() const { return mSize; }

    static std::span<const KFieldTable* const> All();

private:
    std::vector<Field> mFields;
    size_t mSize = 0;
};

/// A table that comes again in one layer gives other tokens each time: the repetition is in their upper bits.
constexpr unsigned kRepetitionShift = 24;

constexpr Token WithoutRepetition(Token token)
{
    return token & LowBits(kRepetitionShift);
}

/// A field as it lies in one packet.
struct PlacedField {
    const Field* field;
    Token token;
    Bits bits; ///< From the packet's start.
};

} // namespace NPacketLib
