#include "host/packetlib/engine/FieldText.h"

#include "host/packetlib/engine/FieldValue.h"

#include <algorithm>
#include <charconv>

namespace NPacketLib {
namespace {

constexpr size_t kIPv4Size = 4;
constexpr size_t kIPv6Size = 16;
constexpr size_t kIPv6Groups = 8;
constexpr uint8_t kGroupAddressBit = 0x01;

template <class Number, class... Format>
std::string ToText(Number value, Format... format)
{
    char text[64];
    return {text, std::to_chars(text, std::end(text), value, format...).ptr};
}

std::string BytesText(ByteView bytes, char separator)
{
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        if (!text.empty())
            text += separator;
        text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
    return text;
}

std::string IPv4Text(ByteView address)
{
    std::string text;
    for (const uint8_t byte : address)
        text += (text.empty() ? "" : ".") + ToText(byte);
    return text;
}

/// In the form of RFC 5952: the first of the longest runs of two or more zero groups is left out.
std::string IPv6Text(ByteView address)
{
    const auto group = [&](size_t index) { return ReadBits(address, {index * 16, 16}); };
    size_t gapStart = kIPv6Groups;
    size_t gapSize = 1;
    for (size_t i = 0, run = 0; i < kIPv6Groups; ++i) {
        run = group(i) == 0 ? run + 1 : 0;
        if (run > gapSize) {
            gapSize = run;
            gapStart = i + 1 - run;
        }
    }

    std::string text;
    for (size_t i = 0; i < kIPv6Groups; ++i) {
        if (i == gapStart) {
            text += "::";
            i += gapSize - 1;
            continue;
        }
        if (!text.empty() && text.back() != ':')
            text += ':';
        text += ToText(group(i), 16);
    }
    return text;
}

const char* FindName(const Meaning& meaning, uint64_t value)
{
    const auto named = std::ranges::find(meaning.names, value, &NamedValue::value);
    return named == meaning.names.end() ? nullptr : named->name;
}

std::string NameText(const Meaning& meaning, uint64_t value)
{
    if (meaning.names.empty())
        return {};
    const char* name = FindName(meaning, value);
    return name ? name : "Unknown";
}

std::string CodeText(const Meaning& meaning, uint64_t value, size_t bitCount)
{
    const char* name = FindName(meaning, value);
    const std::string code = HexText(value, bitCount);
    return name ? name + (" (" + code + ")") : code;
}

std::string QuantityText(const Meaning& meaning, uint64_t value, size_t bitCount)
{
    constexpr int kDigits = 15;
    const bool negative = meaning.isSigned && (value >> (bitCount - 1)) != 0;
    const double steps = static_cast<double>(negative ? (0 - value) & LowBits(bitCount) : value);
    const std::string amount = ToText((negative ? -steps : steps) * meaning.scale, std::chars_format::general, kDigits);
    return *meaning.unit ? amount + " " + meaning.unit : amount;
}

std::string MacMeaning(ByteView address)
{
    if (std::ranges::all_of(address, [](uint8_t byte) { return byte == 0xFF; }))
        return "Broadcast";
    return address.front() & kGroupAddressBit ? "Multicast" : "";
}

ByteView BytesOf(ByteView packet, Bits bits)
{
    return packet.subspan(bits.FirstByte(), bits.ByteCount());
}

} // namespace

std::string AddressText(ByteView address)
{
    switch (address.size()) {
    case kIPv4Size: return IPv4Text(address);
    case kIPv6Size: return IPv6Text(address);
    default: return BytesText(address, ':');
    }
}

std::string HexText(uint64_t value, size_t bitCount)
{
    std::string text = "0x";
    for (size_t digit = (bitCount + 3) / 4; digit-- > 0;)
        text += "0123456789ABCDEF"[value >> (digit * 4) & 0xF];
    return text;
}

std::string PlainText(ByteView packet, Bits bits, const Field& field, bool hexadecimal)
{
    const ByteView bytes = BytesOf(packet, bits);
    switch (field.form) {
    case Form::Mac:
    case Form::IPv4:
    case Form::IPv6: return AddressText(bytes);
    case Form::Identifier: return BytesText(bytes, ':');
    case Form::Bytes:
    case Form::Header:
    case Form::Data: return BytesText(bytes, ' ');
    case Form::Text: return {bytes.begin(), std::ranges::find(bytes, 0)};
    default: break;
    }
    const uint64_t value = ReadNumber(packet, bits, field.form).value_or(0);
    return hexadecimal ? HexText(value, bits.length) : ToText(value);
}

std::string InterpretedText(ByteView packet, Bits bits, const Field& field)
{
    const Meaning& meaning = field.meaning;
    const uint64_t value = ReadNumber(packet, bits, field.form).value_or(0);
    switch (field.form) {
    case Form::Mac: return MacMeaning(BytesOf(packet, bits));
    case Form::Bytes: return NameText(meaning, packet[bits.FirstByte()]);
    case Form::Checksum: return HexText(value, bits.length);
    case Form::Psid: {
        const char* name = FindName(meaning, value);
        return "PSID " + ToText(DecodePsid(value, bits.ByteCount())) + (name ? std::string(": ") + name : "");
    }
    default: break;
    }
    if (meaning.unit)
        return QuantityText(meaning, value, bits.length);
    return meaning.hexadecimal ? CodeText(meaning, value, bits.length) : NameText(meaning, value);
}

} // namespace NPacketLib
