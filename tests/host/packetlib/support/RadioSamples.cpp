#include "tests/host/packetlib/support/SampleTables.h"

using namespace NIPB::NToken;

std::vector<Sample> RadioSamples()
{
    // clang-format off
    return {
        {"WLAN", kWlan, 60, {
            {"Retry", "1", "wlan.fc.retry"},
            {"More Data", "1", "wlan.fc.moredata"},
            {"Duration", "314", "wlan.duration"},
            {"Address 1", "02:00:00:00:00:0a", "wlan.da"},
            {"Address 2", "02:00:00:00:00:0b", "wlan.sa"},
            {"Address 3", "02:00:00:00:00:0c", "wlan.bssid"},
            {"Sequence Number", "2748", "wlan.seq"},
            {"SNAP Type", "0x88B6", "llc.type"},
        }},
        {"WLAN with every optional field", kWlan, 70, {
            {"Data", "00 00 00 00 aa aa 03 00 00 00 88 b5"},
            {"Flags", "0xC1", "wlan.flags", "0x83"},
            {"Subtype", "8", "wlan.fc.subtype"},
            {"Address 4", "02:00:00:00:00:0d", "wlan.sa"},
            {"QoS Control", "0"},
            {"Traffic Identifier", "6", "wlan.qos.tid"},
            {"Ack Policy", "1", "wlan.qos.ack"},
            {"HT Control", "0x01000000", "wlan.htc"},
            {"SNAP Type", "0x88B6", "llc.type"},
        }},
        {"WLAN later fragment", kWlan, 60, {
            {"Power Management", "1", "wlan.fc.pwrmgt"},
            {"Fragment Number", "3", "wlan.frag"},
        }},
        {"WLAN RTS", kWlan, 32, {
            {"Type", "1", "wlan.fc.type"},
            {"Subtype", "11", "wlan.fc.subtype"},
            {"Address 2", "02:00:00:00:00:0e", "wlan.ta"},
        }},
        {"GeoNetworking single hop", kBtp, 70, {
            In(kGeoBh, {"Multiplier", "20", "geonw.bh.lt.mult"}),
            In(kGeoBh, {"Base", "1", "geonw.bh.lt.base"}),
            In(kGeoCh, {"Channel Offload", "1", "geonw.ch.tc.offload"}),
            In(kGeoCh, {"Traffic Class ID", "2", "geonw.ch.tc.id"}),
            In(kGeoCh, {"Mobile", "0", "geonw.ch.flags.mob"}),
            In(kGeoEh, {"Manually Configured", "1", "geonw.src_pos.addr.manual"}),
            In(kGeoEh, {"Station Type", "15", "geonw.src_pos.addr.type"}),
            In(kGeoEh, {"Country Code", "262", "geonw.src_pos.addr.country"}),
            In(kGeoEh, {"MAC ID", "02:01:02:03:04:05", "geonw.src_pos.addr.mid"}),
            In(kGeoEh, {"Timestamp", "123456", "geonw.src_pos.tst"}),
            In(kGeoEh, {"Latitude", "487758459", "geonw.src_pos.lat"}),
            In(kGeoEh, {"Longitude", "0xFFFFFF00", "geonw.src_pos.long", "-256"}),
            In(kGeoEh, {"Position Accurate", "1", "geonw.src_pos.pai"}),
            In(kGeoEh, {"Speed", "1389", "geonw.src_pos.speed"}),
            In(kGeoEh, {"Heading", "2700", "geonw.src_pos.hdg"}),
            {"Destination Port", "5001", "btpa.dstport"},
            {"Source Port", "5002", "btpa.srcport"},
        }},
        {"BTP-B", kBtp, 70, {
            In(kGeoCh, {"Next Header", "2", "geonw.ch.nh"}),
            {"Destination Port", "5003", "btpb.dstport"},
            {"Destination Port Info", "7", "btpb.dstportinf"},
        }},
        {"GeoNetworking beacon", kGeoCh, 50, {
            {"Header Type", "1", "geonw.ch.htype", "0x10"},
            In(kGeoEh, {"Heading", "900", "geonw.src_pos.hdg"}),
        }},
        {"GeoUnicast", kGeoCh, 80, {
            {"Header Type", "2"},
            {"Maximum Hop Limit", "10", "geonw.ch.mhl"},
            In(kGeoBh, {"Remaining Hop Limit", "9", "geonw.bh.rhl"}),
            In(kGeoEh, {"Sequence Number", "7", "geonw.seq_num"}),
            In(kGeoEh, {"MAC ID#2", "02:0a:0b:0c:0d:0e", "geonw.dst_pos.addr.mid"}),
            In(kGeoEh, {"Timestamp#2", "5", "geonw.dst_pos.tst"}),
            In(kGeoEh, {"Longitude#2", "91829321", "geonw.dst_pos.long"}),
        }},
        {"GeoBroadcast", kGeoCh, 80, {
            {"Header Type", "4"},
            {"Header Subtype", "2", "geonw.ch.htype", "0x42"},
            In(kGeoEh, {"Area Latitude", "1000", "geonw.gxc.latitude"}),
            In(kGeoEh, {"Area Longitude", "2000", "geonw.gxc.longitude"}),
            In(kGeoEh, {"Distance A", "300", "geonw.gxc.distancea"}),
            In(kGeoEh, {"Distance B", "200", "geonw.gxc.distanceb"}),
            In(kGeoEh, {"Angle", "45", "geonw.gxc.angle"}),
        }},
        {"GeoNetworking multi-hop", kGeoCh, 60, {
            {"Header Type", "5"},
            {"Header Subtype", "1"},
            In(kGeoEh, {"Sequence Number", "8", "geonw.seq_num"}),
            In(kGeoEh, {"Latitude", "77", "geonw.src_pos.lat"}),
        }},
        {"GeoNetworking location request", kGeoCh, 62, {
            {"Header Type", "6"},
            In(kGeoEh, {"MAC ID#2", "02:0a:0b:0c:0d:0f", "geonw.ls_req.addr.mid"}),
        }},
        {"GeoNetworking location reply", kGeoCh, 74, {
            {"Header Type", "6"},
            {"Header Subtype", "1"},
            In(kGeoEh, {"Latitude#2", "88", "geonw.dst_pos.lat"}),
        }},
        {"GeoNetworking, older edition", kGeoExt, 110, {
            In(kGeoCnh, {"Header Type", "2"}),
            In(kGeoCnh, {"Next Header", "2"}),
        }},
        {"Security, version 3", kSecurity, 305, {
            {"Protocol Version", "3", "ieee1609dot2.protocolVersion"},
            {"Content", "0x80", "ieee1609dot2.content", "0"},
        }},
        {"WSMP version 2", kWsmp, 60, {
            {"PSID", "0x23", "wsmp.psid"},
            {"Element ID", "128", "wsmp.WAVEid"},
        }},
        {"WSMP version 2 with extensions and control bytes", kWsmp, 60, {
            {"Data", "00 10 01 00 04 01 00 81 00 00 80 80"},
            {"Header", "02 80 03 0f 01"},
            {"PSID", "0x8005", "wsmp.psid", "0x85"},
            {"Channel", "178", "wsmp.channel"},
            {"Data Rate", "12", "wsmp.rate"},
            {"Transmit Power", "20", "wsmp.txpower"},
            {"Control 3", "5"},
        }},
        {"WSMP version 3", kWsmpT, 300, {
            {"PSID", "0x23", "wsmp.psid"},
        }},
        {"WSMP version 3 with extensions", kWsmpN, 60, {
            {"Data", "0f 01 00 00 23"},
            {"Header", "0b 01"},
            {"Channel", "172", "wsmp.wave_ie_data", "ac"},
        }},
    };
    // clang-format on
}
