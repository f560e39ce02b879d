// The Basic Transport Protocol of GeoNetworking, EN 302 636-5-1.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/GeoNetworking.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr NamedValue kPorts[] = {
    {2001, "Cooperative awareness (CAM)"}, {2002, "Environmental notification (DENM)"},
    {2003, "Road topology (MAPEM)"},       {2004, "Signal phase and timing (SPATEM)"},
    {2005, "Service announcement (SAEM)"}, {2006, "In-vehicle information (IVIM)"},
    {2007, "Signal request (SREM)"},       {2008, "Signal status (SSEM)"},
    {2009, "Collective perception (CPM)"}, {2018, "Vulnerable road user awareness (VAM)"},
};

const KFieldTable kDestination = {{"Destination Port", {0, 16}, Number, Hex(kPorts), NToken::kBtpDestinationPort}};
const KFieldTable kSource = {{"Source Port", {0, 16}, Number, Hex(kPorts), NToken::kBtpSourcePort}};
const KFieldTable kPortInfo = {{"Destination Port Info", {0, 16}, Number, Hex()}};

void Dissect(KDissector& d)
{
    d.Take(kDestination);
    d.Take(d.Variant() == NGeo::kBtpA ? kSource : kPortInfo);
}

constexpr uint8_t kDefaults[] = {0xC0, 0x01, 0xC0, 0x00}; // between two ports that no service has

} // namespace

constinit const Protocol kBtp = {
    .name = "BTP",
    .token = NToken::kBtp,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carrier = &kGeoEh,
};

} // namespace NPacketLib
