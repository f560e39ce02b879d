#include "packetbuilder/protocols/layers/ProtocolFactory.h"

#include "packetbuilder/protocols/layers/ProtocolDoIP.h"
#include "packetbuilder/protocols/layers/ProtocolEthernet.h"
#include "packetbuilder/protocols/layers/ProtocolIPv4.h"
#include "packetbuilder/protocols/layers/ProtocolWLAN.h"
#include "packetbuilder/protocols/layers/TransportProtocols.h"
#include "packetbuilder/protocols/layers/WaveProtocols.h"

KRef<KProtocol> CreateProtocol(KIProtocolContext& context, ProtocolId id)
{
    switch (id) {
    case ProtocolId::Ethernet: return MakeRef<KProtocolEthernet>(context);
    case ProtocolId::IPv4: return MakeRef<KProtocolIPv4>(context);
    case ProtocolId::Tcp: return MakeRef<KProtocolTCP>(context);
    case ProtocolId::Udp: return MakeRef<KProtocolUDP>(context);
    case ProtocolId::Arp: return MakeRef<KProtocolARP>(context);
    case ProtocolId::Rarp: return MakeRef<KProtocolRARP>(context);
    case ProtocolId::IcmpV4: return MakeRef<KProtocolICMPv4>(context);
    case ProtocolId::DoIp: return MakeRef<KProtocolDoIP>(context);
    case ProtocolId::IPv6: return MakeRef<KProtocolIPv6>(context);
    case ProtocolId::IcmpV6: return MakeRef<KProtocolICMPv6>(context);
    case ProtocolId::Wlan: return MakeRef<KProtocolWLAN>(context);
    case ProtocolId::GeoCnh: return MakeRef<KProtocolCNH>(context);
    case ProtocolId::GeoExt: return MakeRef<KProtocolGeoNetworking>(context);
    case ProtocolId::Btp: return MakeRef<KProtocolBTP>(context);
    case ProtocolId::Security: return MakeRef<KProtocolSec>(context);
    case ProtocolId::Avtp: return MakeRef<KProtocolAVTP>(context);
    case ProtocolId::Ptp: return MakeRef<KProtocolPTP>(context);
    case ProtocolId::GeoBh: return MakeRef<KProtocolBH>(context);
    case ProtocolId::GeoCh: return MakeRef<KProtocolCH>(context);
    case ProtocolId::GeoEh: return MakeRef<KProtocolEH>(context);
    case ProtocolId::Wsmp: return MakeRef<KProtocolWSMP>(context);
    case ProtocolId::Dhcp: return MakeRef<KProtocolDHCP>(context);
    case ProtocolId::WsmpN: return MakeRef<KProtocolWSMPN>(context);
    case ProtocolId::WsmpT: return MakeRef<KProtocolWSMPT>(context);
    default: return nullptr;
    }
}
