// The Basic Transport Protocol of GeoNetworking, EN 302 636-5-1.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/GeoNetworking.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr NamedValue kPorts[] = {
    {2001, "CAM, cooperative awareness"}, {2002, "DENM, environmental notification"},
    {2003, "MAPEM, road topology"},       {2004, "SPATEM, signal phase and timing"},
    {2005, "SAEM, service announcement"}, {2006, "IVIM, in-vehicle information"},
    {2007, "SREM, signal request"},       {2008, "SSEM, signal status"},
    {2009, "CPM, collective perception"}, {2018, "VAM, vulnerable road user awareness"},
};

const KFieldTable kDestination = {{"Destination Port", {0, 16}, Number, Named(kPorts), NToken::kBtpDestinationPort}};
const KFieldTable kSource = {{"Source Port", {0, 16}, Number, Named(kPorts), NToken::kBtpSourcePort}};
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
