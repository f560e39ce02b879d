// The formats of AVTP that carry streams. Their tables count from the layer's start.

#include "host/packetlib/protocols/Avtp.h"
#include "host/packetlib/protocols/CommonValues.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kStreamDataLength{160, 16};
constexpr size_t kStreamHeaderSize = 24;

constexpr Field kClockRestart{"Media Clock Restart", {12, 1}, BitField, kFlag};
constexpr Field kStreamId{"Stream ID", {32, 64}, Identifier};

const KFieldTable kStream = {
    kClockRestart,
    {"Gateway Info Valid", {14, 1}, BitField, kFlag},
    {"Timestamp Valid", {15, 1}, BitField, kFlag},
    {"Sequence Number", {16, 8}},
    {"Timestamp Uncertain", {31, 1}, BitField, kFlag},
    kStreamId,
    {"Timestamp", {96, 32}, Number, kNanoseconds},
};

const KFieldTable kStreamLength = {
    {"Stream Data Length", kStreamDataLength, Number, kByteCount, NToken::kAvtpStreamDataLength}};

/// Takes the common stream header, with the format's own fields before and after its length.
KGroup TakeStreamHeader(KDissector& d, const KFieldTable& before, const KFieldTable& after)
{
    d.Show(kStream);
    d.Show(before);
    d.Show(kStreamLength);
    const KGroup header = d.Take(after, kStreamHeaderSize);
    d.EndHeader();
    d.Limit(header, kStreamDataLength, d.Position());
    return header;
}

const KFieldTable kPlainBefore = {{"Format-Specific Data", {128, 32}, Number, Hex()}};
const KFieldTable kPlainAfter = {{"Packet-Specific Data", {176, 16}, Number, Hex()}};

// IEC 61883

constexpr Bits kTag{176, 2};
constexpr uint8_t kHasCipHeader = 1;

constexpr NamedValue kTags[] = {{0, "No CIP header"}, {kHasCipHeader, "CIP header"}};
constexpr NamedValue kCipFormats[] = {
    {0x00, "Digital video cassette"},   {0x01, "BT.601 video"},
    {0x10, "Audio and music"},          {0x20, "MPEG-2 transport stream"},
    {0x21, "BO.1294 transport stream"}, {0x3F, "No data"},
};

const KFieldTable kGateway = {{"Gateway Info", {128, 32}, Number, Hex()}};

const KFieldTable kIsochronous = {
    {"Tag", kTag, Number, Named(kTags)},
    {"Channel", {178, 6}},
    {"Transaction Code", {184, 4}, Number, Hex()},
    {"Synchronization Code", {188, 4}},
};

const KFieldTable kCipHeader = {
    {"CIP Header", {0, 64}, Bytes},
    {"Quadlet Indicator 1", {0, 2}},
    {"Source ID", {2, 6}},
    {"Data Block Size", {8, 8}, Number, Unit("bytes", 4)},
    {"Fraction Number", {16, 2}},
    {"Quadlet Padding Count", {18, 3}},
    {"Source Packet Header", {21, 1}, BitField, kFlag},
    {"Data Block Count", {24, 8}},
    {"Quadlet Indicator 2", {32, 2}},
    {"Stream Format", {34, 6}, Number, Hex(kCipFormats)},
    {"Format-Dependent Field", {40, 8}, Number, Hex()},
    {"Synchronization Time", {48, 16}, Number, Hex()},
};

// AAF

constexpr NamedValue kSampleFormats[] = {
    {0, "User-specified"}, {1, "32-bit floating point"}, {2, "32-bit integer"},
    {3, "24-bit integer"}, {4, "16-bit integer"},        {5, "32-bit AES3"},
};
constexpr NamedValue kSampleRates[] = {
    {0, "User-specified"}, {1, "8 kHz"},  {2, "16 kHz"},    {3, "32 kHz"},  {4, "44.1 kHz"}, {5, "48 kHz"},
    {6, "88.2 kHz"},       {7, "96 kHz"}, {8, "176.4 kHz"}, {9, "192 kHz"}, {10, "24 kHz"},
};

constexpr Field kEvent{"Event", {180, 4}};

const KFieldTable kAudioBefore = {
    {"Sample Format", {128, 8}, Number, Named(kSampleFormats)},
    {"Nominal Sample Rate", {136, 4}, Number, Named(kSampleRates)},
    {"Channels per Frame", {142, 10}},
    {"Bit Depth", {152, 8}, Number, Unit("bits")},
};
const KFieldTable kAudioAfter = {{"Sparse Timestamps", {179, 1}, BitField, kFlag}, kEvent};

// CVF

constexpr Bits kVideoSubtype{136, 8};
constexpr uint8_t kH264 = 1;

constexpr NamedValue kVideoFormats[] = {{2, "RFC payload"}};
constexpr NamedValue kVideoSubtypes[] = {{0, "Motion JPEG"}, {kH264, "H.264"}, {2, "JPEG 2000"}};

const KFieldTable kVideoBefore = {
    {"Format", {128, 8}, Number, Named(kVideoFormats)},
    {"Format Subtype", kVideoSubtype, Number, Named(kVideoSubtypes)},
};
const KFieldTable kVideoAfter = {
    {"H.264 Timestamp Valid", {178, 1}, BitField, kFlag},
    {"Marker", {179, 1}, BitField, kFlag},
    kEvent,
};
const KFieldTable kH264Time = {{"H.264 Timestamp", {0, 32}}};

// CRF

constexpr Bits kClockDataLength{128, 16};

constexpr NamedValue kClockTypes[] = {
    {0, "User-specified"}, {1, "Audio sample"}, {2, "Video frame"}, {3, "Video line"}, {4, "Machine cycle"},
};
constexpr NamedValue kPulls[] = {
    {0, "Times 1"},     {1, "Divided by 1.001"}, {2, "Times 1.001"},
    {3, "Times 24/25"}, {4, "Times 25/24"},      {5, "Divided by 8"},
};

const KFieldTable kClock = {
    kClockRestart,
    {"Frame Sync", {14, 1}, BitField, kFlag},
    {"Timestamp Uncertain", {15, 1}, BitField, kFlag},
    {"Sequence Number", {16, 8}},
    {"Clock Type", {24, 8}, Number, Named(kClockTypes)},
    kStreamId,
    {"Pull", {96, 3}, Number, Named(kPulls)},
    {"Base Frequency", {99, 29}, Number, Unit("Hz")},
    {"CRF Data Length", kClockDataLength, Number, kByteCount, NToken::kAvtpCrfDataLength},
    {"Timestamp Interval", {144, 16}},
};
const KFieldTable kClockTime = {{"Timestamp", {0, 64}, Number, kNanoseconds}};

// TSCF and NTSCF

constexpr Bits kNtscfDataLength{13, 11};
constexpr Bits kMessageLength{7, 9};
constexpr size_t kQuadletSize = 4;

constexpr NamedValue kMessageTypes[] = {
    {0, "FlexRay"},       {1, "CAN"},           {2, "CAN, brief"},
    {3, "LIN"},           {4, "MOST"},          {5, "General purpose control"},
    {6, "Serial port"},   {7, "Parallel port"}, {8, "Sensor"},
    {9, "Sensor, brief"}, {10, "AECP"},         {11, "Ancillary video data"},
};

const KFieldTable kNtscf = {
    {"NTSCF Data Length", kNtscfDataLength, Number, kByteCount, NToken::kAvtpNtscfDataLength},
    {"Sequence Number", {24, 8}},
    kStreamId,
};

const KFieldTable kControlMessage = {
    {"ACF Message", {0, kRest}, Bytes},
    {"Message Type", {0, 7}, Number, Named(kMessageTypes)},
    {"Message Length", kMessageLength, Number, Unit("bytes", kQuadletSize)},
    {"Message Payload", {16, kRest}, Bytes},
};

void TakeControlMessages(KDissector& d)
{
    while (d.Room() >= kQuadletSize) {
        const size_t size = d.Here()[kMessageLength] * kQuadletSize;
        if (size == 0 || size > d.Room())
            return d.Warn(d.Take(kControlMessage).Locate(kMessageLength), size ? kNoRoom : "Too short for a message");
        d.Take(kControlMessage, size);
    }
}

} // namespace

void NAvtp::DissectStream(KDissector& d)
{
    TakeStreamHeader(d, kPlainBefore, kPlainAfter);
}

void NAvtp::DissectIec61883(KDissector& d)
{
    if (TakeStreamHeader(d, kGateway, kIsochronous)[kTag] == kHasCipHeader)
        d.Take(kCipHeader, d.Room());
}

void NAvtp::DissectAaf(KDissector& d)
{
    TakeStreamHeader(d, kAudioBefore, kAudioAfter);
}

void NAvtp::DissectCvf(KDissector& d)
{
    if (TakeStreamHeader(d, kVideoBefore, kVideoAfter)[kVideoSubtype] == kH264)
        d.Take(kH264Time, d.Room());
}

void NAvtp::DissectCrf(KDissector& d)
{
    const KGroup header = d.Take(kClock);
    d.EndHeader();
    d.Limit(header, kClockDataLength, d.Position());
    if (header[kClockDataLength] % kClockTime.Size() != 0)
        d.Warn(header.Locate(kClockDataLength), "Not a whole number of timestamps");
    while (d.Room() >= kClockTime.Size())
        d.Take(kClockTime);
}

void NAvtp::DissectTscf(KDissector& d)
{
    DissectStream(d);
    TakeControlMessages(d);
}

void NAvtp::DissectNtscf(KDissector& d)
{
    const KGroup header = d.Take(kNtscf);
    d.EndHeader();
    d.Limit(header, kNtscfDataLength, d.Position());
    TakeControlMessages(d);
}

} // namespace NPacketLib
