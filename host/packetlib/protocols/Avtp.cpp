// The Audio Video Transport Protocol, IEEE 1722: what its formats have in common.

#include "host/packetlib/protocols/Avtp.h"
#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kSubtype{0, 8};

enum Subtype : uint8_t {
    kIec61883 = 0x00,
    kMidi = 0x01,
    kAaf = 0x02,
    kCvf = 0x03,
    kCrf = 0x04,
    kTscf = 0x05,
    kSdiVideo = 0x06,
    kRawVideo = 0x07,
    kVendorStream = 0x6F,
    kExperimentalStream = 0x7F,
    kNtscf = 0x82,
    kAdp = 0xFA,
    kAecp = 0xFB,
    kAcmp = 0xFC,
    kMaap = 0xFE,
};

constexpr NamedValue kSubtypes[] = {
    {kIec61883, "IEC 61883 / IIDC"},
    {kMidi, "MMA streams"},
    {kAaf, "AAF, audio"},
    {kCvf, "CVF, compressed video"},
    {kCrf, "CRF, clock reference"},
    {kTscf, "TSCF, time-synchronous control"},
    {kSdiVideo, "SVF, SDI video"},
    {kRawVideo, "RVF, raw video"},
    {0x6E, "AES, continuous"},
    {kVendorStream, "Vendor-specific stream"},
    {kExperimentalStream, "Experimental stream"},
    {kNtscf, "NTSCF, non-time-synchronous control"},
    {0xEC, "ECC-signed control"},
    {0xED, "ECC-encrypted control"},
    {0xEE, "AES, discrete"},
    {kAdp, "ADP, discovery"},
    {kAecp, "AECP, enumeration and control"},
    {kAcmp, "ACMP, connection management"},
    {kMaap, "MAAP, address acquisition"},
    {0xFF, "Experimental control"},
};

const KFieldTable kCommon = {
    {"Subtype", kSubtype, Number, Hex(kSubtypes)},
    {"Stream ID Valid", {8, 1}, BitField, kFlag},
    {"Version", {9, 3}},
};

const KFieldTable kUnknown = {{"Subtype Data", {12, 20}, Number, Hex()}};

struct Format {
    uint8_t subtype;
    Token token;
    void (*dissect)(KDissector&);
};

constexpr Format kFormats[] = {
    {kIec61883, NToken::kAvtpIec61883, NAvtp::DissectIec61883},
    {kMidi, NToken::kAvtpStream, NAvtp::DissectStream},
    {kAaf, NToken::kAvtpAaf, NAvtp::DissectAaf},
    {kCvf, NToken::kAvtpCvf, NAvtp::DissectCvf},
    {kCrf, NToken::kAvtpCrf, NAvtp::DissectCrf},
    {kTscf, NToken::kAvtpTscf, NAvtp::DissectTscf},
    {kSdiVideo, NToken::kAvtpStream, NAvtp::DissectStream},
    {kRawVideo, NToken::kAvtpStream, NAvtp::DissectStream},
    {kVendorStream, NToken::kAvtpStream, NAvtp::DissectStream},
    {kExperimentalStream, NToken::kAvtpStream, NAvtp::DissectStream},
    {kNtscf, NToken::kAvtpNtscf, NAvtp::DissectNtscf},
    {kAdp, NToken::kAvtpAdp, NAvtp::DissectAdp},
    {kAecp, NToken::kAvtpAecp, NAvtp::DissectAecp},
    {kAcmp, NToken::kAvtpAcmp, NAvtp::DissectAcmp},
    {kMaap, NToken::kAvtpMaap, NAvtp::DissectMaap},
};

void Dissect(KDissector& d)
{
    const auto format = std::ranges::find(kFormats, d.Show(kCommon)[kSubtype], &Format::subtype);
    if (format == std::end(kFormats)) {
        d.SetToken(NToken::kAvtpUnknown);
        d.Take(kUnknown);
    } else {
        d.SetToken(format->token);
        format->dissect(d);
    }
}

constexpr uint8_t kDefaults[] = {
    kAaf, 0x80, 0,    0,                      // audio, with a stream id
    0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0, 0, // which is made from the talker's MAC address
    0,    0,    0,    0,                      // timestamp
    0x04, 0x50, 1,    16,                     // 16-bit integers at 48 kHz, one channel
    0,    0,    0,    0,
};

} // namespace

constinit const Protocol kAvtp = {
    .name = "AVTP",
    .token = NToken::kAvtp,
    .dissect = Dissect,
    .defaults = kDefaults,
};

} // namespace NPacketLib
