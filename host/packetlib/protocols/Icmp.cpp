#include "host/packetlib/protocols/Icmp.h"

namespace NPacketLib {
namespace {

const KFieldTable kPlainCode = IcmpCode({});
const KFieldTable kUnknownBody = {{"Rest of Header", {0, 32}, Form::Number, Hex()}};

} // namespace

const KFieldTable kIcmpEcho = {{"Identifier", {0, 16}, Form::Number, Hex()}, {"Sequence Number", {16, 16}}};
const KFieldTable kIcmpUnused = {{"Unused", {0, 32}}};

KFieldTable IcmpCode(std::span<const NamedValue> codes)
{
    return {{"Code", {0, 8}, Form::Number, Named(codes)}};
}

void TakeIcmpHeader(KDissector& d, const IcmpFormat& format)
{
    const auto message = std::ranges::find(format.messages, d.Take(format.type)[kIcmpType], &IcmpMessage::type);
    const bool known = message != format.messages.end();
    d.Take(known && message->code ? *message->code : kPlainCode);
    d.Take(format.checksum);
    d.Take(known ? *message->body : kUnknownBody);
}

} // namespace NPacketLib
