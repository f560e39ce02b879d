/*
 * Turns the sample tables into real packets. Build starts from a default packet, finds the field
 * of each setting by its label, and writes the value in the form that the field's kind calls for.
 * Decimal, hexadecimal and address texts are parsed on the way, and a refused write throws with
 * the sample's name. The three tables are joined on first use into one list that callers share.
 */
#include "tests/host/packetlib/support/Samples.h"

#include "tests/host/packetlib/support/SampleTables.h"

#include <sstream>
#include <stdexcept>

using namespace NIPB;
using namespace NIPB::NToken;

namespace {

// A length counts the bytes of the whole frame, link header included, and is meant for Ethernet.
constexpr DefaultCase kDefaultCases[] = {
    {kArp, 60, "arp"},
    {kRarp, 60, "arp"},
    {kIPv4, 60, "ip:data"},
    {kIPv6, 60, "ipv6:data"},
    {kUdp, 60, "ip:udp"},
    {kTcp, 60, "ip:tcp"},
    {kIcmpV4, 60, "ip:icmp"},
    {kIcmpV6, 62, "ipv6:icmpv6"},
    {kDhcp, 282, "ip:udp:dhcp"},
    {kDoIp, 60, "ip:udp:doip"},
    {kPtp, 60, "ptp"},
    {kAvtp, 60, "ieee1722:aaf"},
    {kGeoCnh, 60, "data"},
    {kGeoExt, 60, "data"},
    {kGeoBh, 60, "gnw"},
    {kGeoCh, 60, "gnw"},
    {kGeoEh, 106, "gnw"},
    {kBtp, 106, "gnw:btpa"},
    {kSecurity, 305, "gnw:ieee1609dot2"},
    {kWsmp, 60, "wsmp"},
    {kWsmpN, 60, "wsmp"},
    {kWsmpT, 60, "wsmp"},
};

/// The numbers between the separators, each as `size` bytes.
Bytes FromGroups(const std::string& text, char separator, int base, size_t size)
{
    Bytes bytes;
    std::istringstream stream(text);
    // An empty text gives no bytes, but an empty group between two separators makes stoul throw.
    // The high byte comes first: "ff02" with a size of 2 gives FF, then 02.
    for (std::string group; std::getline(stream, group, separator);) {
        for (size_t i = size; i-- > 0;)
            bytes.push_back(static_cast<uint8_t>(std::stoul(group, nullptr, base) >> (i * 8)));
    }
    return bytes;
}

Bytes FromIPv6(const std::string& text)
{
    // The zeros that "::" leaves out are put back by resize. "fe80::1" has the head FE 80 and the
    // tail 00 01, so the head grows to 14 bytes before the tail follows. Without "::" the head is
    // the whole text and the tail is empty.
    const size_t gap = text.find("::");
    Bytes bytes = FromGroups(text.substr(0, gap), ':', 16, 2);
    const Bytes tail = FromGroups(gap == text.npos ? "" : text.substr(gap + 2), ':', 16, 2);
    bytes.resize(16 - tail.size());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

Result Write(const InspectedField& field, const std::string& value)
{
    switch (field.kind) {
    case FieldKind::Number:
    // Base 0 accepts "0x10" as 16, but it also takes a leading zero for octal, so "010" is 8.
    case FieldKind::BitField: return WriteNumber(field.info, std::stoull(value, nullptr, 0));
    case FieldKind::Text: return WriteBytes(field.info, Bytes(value.begin(), value.end()));
    case FieldKind::IPv4: return WriteBytes(field.info, FromGroups(value, '.', 10, 1));
    case FieldKind::IPv6: return WriteBytes(field.info, FromIPv6(value));
    default: return WriteBytes(field.info, FromHex(value));
    }
}

} // namespace

std::span<const DefaultCase> DefaultCases()
{
    return kDefaultCases;
}

KTestPacket Sample::Build() const
{
    KTestPacket packet = KTestPacket::Default(Link(), protocol, length, carrier);
    for (const Setting& setting : settings) {
        // The field is looked up anew for each setting, because an earlier one may have moved it
        // or brought it into being.
        const InspectedField field = packet.Find(setting.protocol ? setting.protocol : protocol, setting.label);
        if (Write(field, setting.value) != Result::Ok)
            throw std::runtime_error(std::string(name) + ": can't write " + setting.label);
        // Lengths decide which fields there are. Data, though, waits for the setting that gives it its meaning.
        if (field.kind != FieldKind::Data)
            packet.Complete();
    }
    // Needed for data settings, which the loop leaves uncompleted.
    packet.Complete();
    return packet;
}

const std::vector<Sample>& Samples()
{
    // Built once and kept until the program ends, so callers may hold pointers to its elements.
    static const std::vector<Sample> samples = [] {
        std::vector<Sample> all;
        for (const auto table : {InternetSamples, VehicleSamples, RadioSamples}) {
            for (Sample& sample : table())
                all.push_back(std::move(sample));
        }
        return all;
    }();
    return samples;
}
