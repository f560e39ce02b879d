// The security header of GeoNetworking, TS 103 097. The payload is the next layer, and the trailer follows that.

#include "host/packetlib/engine/Dissector.h"
#include "host/packetlib/engine/FieldValue.h"
#include "host/packetlib/protocols/CommonValues.h"
#include "host/packetlib/protocols/Protocols.h"

namespace NPacketLib {
namespace {

using enum Form;

constexpr Bits kByte{0, 8};

enum Version : uint8_t { kFirstVersion = 1, kSecondVersion = 2, kIeeeVersion = 3 };

constexpr NamedValue kVersions[] = {
    {kFirstVersion, "TS 103 097 V1.1.1"},
    {kSecondVersion, "TS 103 097 V1.2.1"},
    {kIeeeVersion, "IEEE 1609.2"},
};

const KFieldTable kVersion = {{"Protocol Version", kByte, Number, Named(kVersions)}};
const KFieldTable kTrailer = {{"Trailer", {0, kRest}, Bytes}};

/// Ends the header, once the payload's length has limited the layer; the packet itself goes on to `end`.
void TakePayloadAndTrailer(KDissector& d, size_t end, bool readable)
{
    d.EndHeader();
    d.MoveTo(d.Position() + d.Room());
    d.Take(kTrailer, end - std::min(end, d.Position()));
    if (readable)
        d.Continue(&kGeoCh);
}

// Versions 1 and 2

enum HeaderField : uint8_t {
    kGenerationTime = 0,
    kTimeWithDeviation = 1,
    kExpiration = 2,
    kGenerationLocation = 3,
    kMessageType = 5, ///< In version 1.
    kApplication = 5, ///< In version 2.
    kSignerInfo = 128,
};
enum SignerType : uint8_t { kSelf, kDigest };
enum PayloadType : uint8_t { kUnsecured, kSigned, kEncrypted, kSignedExternal, kSignedAndEncrypted };

constexpr NamedValue kFirstHeaderFieldTypes[] = {
    {kGenerationTime, "Generation time"}, {kTimeWithDeviation, "Generation time with confidence"},
    {kExpiration, "Expiration"},          {kGenerationLocation, "Generation location"},
    {4, "Request for certificates"},      {kMessageType, "Message type"},
    {kSignerInfo, "Signer info"},         {129, "Recipient info"},
    {130, "Encryption parameters"},
};
constexpr NamedValue kHeaderFieldTypes[] = {
    {kGenerationTime, "Generation time"},
    {kTimeWithDeviation, "Generation time with deviation"},
    {kExpiration, "Expiration"},
    {kGenerationLocation, "Generation location"},
    {4, "Request for certificates"},
    {kApplication, "Application ID"},
    {kSignerInfo, "Signer info"},
    {129, "Encryption parameters"},
    {130, "Recipient info"},
};
constexpr NamedValue kSignerTypes[] = {
    {kSelf, "Self"},
    {kDigest, "Certificate digest"},
    {2, "Certificate"},
    {3, "Certificate chain"},
    {4, "Certificate digest, other algorithm"},
};
constexpr NamedValue kPayloadTypes[] = {
    {kUnsecured, "Unsecured"},
    {kSigned, "Signed"},
    {kEncrypted, "Encrypted"},
    {kSignedExternal, "Signed, external"},
    {kSignedAndEncrypted, "Signed and encrypted"},
};

constexpr Field kTime{"Generation Time", {0, 64}, Number, Unit("s since 2004", 1e-6)};

const KFieldTable kProfile = {{"Security Profile", kByte}};
const KFieldTable kHeaderLength = {{"Header Length", {0, kRest}, Count, kByteCount}};
const KFieldTable kHeaderFields = {{"Header Fields", {0, kRest}, Bytes}};
const KFieldTable kFirstFieldType = {{"Field Type", kByte, Number, Named(kFirstHeaderFieldTypes)}};
const KFieldTable kFieldType = {{"Field Type", kByte, Number, Named(kHeaderFieldTypes)}};
const KFieldTable kTimeField = {kTime};
const KFieldTable kTimeAndDeviation = {kTime, {"Log Standard Deviation", {64, 8}}};
const KFieldTable kExpirationField = {{"Expiration", {0, 32}, Number, Unit("s since 2004")}};
const KFieldTable kMessageTypeField = {{"Message Type", {0, 16}}};
const KFieldTable kApplicationId = {{"Application ID", {0, kRest}, Count}};
const KFieldTable kSignerType = {{"Signer Type", kByte, Number, Named(kSignerTypes)}};
const KFieldTable kDigestField = {{"Certificate Digest", {0, 64}, Identifier}};
const KFieldTable kPayloadCount = {{"Payloads Length", {0, kRest}, Count, kByteCount}};
const KFieldTable kPayloadType = {{"Payload Type", kByte, Number, Named(kPayloadTypes)}};
const KFieldTable kPayloadLength = {{"Payload Length", {0, kRest}, Count, kByteCount}};

const KFieldTable kLocation = {
    {"Latitude", {0, 32}, Number, SignedUnit("degrees", 1e-7)},
    {"Longitude", {32, 32}, Number, SignedUnit("degrees", 1e-7)},
    {"Elevation", {64, 16}, Number, Hex()},
};

constexpr Body kFixedFields[] = {
    {kGenerationTime, &kTimeField},
    {kTimeWithDeviation, &kTimeAndDeviation},
    {kExpiration, &kExpirationField},
    {kGenerationLocation, &kLocation},
};

bool TakeIfItFits(KDissector& d, const KFieldTable& table, size_t end)
{
    if (d.Position() + table.Size() > end)
        return false;
    d.Take(table);
    return true;
}

/// Fails for a field whose size isn't known here, such as a certificate: it and the rest stay bytes.
bool TakeHeaderField(KDissector& d, uint64_t version, size_t end)
{
    const uint64_t type = d.Take(version == kFirstVersion ? kFirstFieldType : kFieldType)[kByte];
    const uint64_t first = d.Here()[kByte];
    if (type == kSignerInfo)
        return TakeIfItFits(d, kSignerType, end) &&
               (first == kSelf || (first == kDigest && TakeIfItFits(d, kDigestField, end)));
    if (type == kMessageType && version == kFirstVersion)
        return TakeIfItFits(d, kMessageTypeField, end);
    if (type == kApplication && d.Position() + VariableSize(first) <= end) {
        d.TakeVariable(kApplicationId);
        return true;
    }
    const Body* body = FindBody(kFixedFields, type);
    return body && TakeIfItFits(d, *body->fields, end);
}

void DissectOlder(KDissector& d, uint64_t version, size_t end)
{
    if (version == kFirstVersion)
        d.Take(kProfile);
    const Bits length = d.TakeVariable(kHeaderLength);
    const size_t size = d.ReadCount(length);
    if (size > d.Room())
        return d.Warn(length, kNoRoom);

    const size_t fieldsEnd = d.Show(kHeaderFields, size).Offset() + size;
    for (bool known = true; known && d.Position() < fieldsEnd;)
        known = TakeHeaderField(d, version, fieldsEnd);
    d.MoveTo(fieldsEnd);

    if (version == kFirstVersion)
        d.TakeVariable(kPayloadCount);
    const uint64_t type = d.Take(kPayloadType)[kByte];
    if (type == kSignedExternal)
        return;
    const Bits payloadLength = d.TakeVariable(kPayloadLength);
    d.LimitByCount(payloadLength, d.Position());
    TakePayloadAndTrailer(d, end, type == kUnsecured || type == kSigned);
}

// Version 3, in the octet encoding rules

enum Content : uint8_t { kUnsecuredData = 0x80, kSignedData = 0x81 };

constexpr Bits kHasData{9, 1};
constexpr Bits kIsLongLength{0, 1};
constexpr Bits kLengthSize{1, 7};
constexpr size_t kMaxLengthSize = 4;

constexpr NamedValue kContents[] = {
    {kUnsecuredData, "Unsecured data"},
    {kSignedData, "Signed data"},
    {0x82, "Encrypted data"},
    {0x83, "Signed certificate request"},
};
constexpr NamedValue kHashes[] = {{0, "SHA-256"}, {1, "SHA-384"}};

const KFieldTable kContent = {{"Content", kByte, Number, Hex(kContents)}};
const KFieldTable kLengthForm = {{"Long Length", kIsLongLength, BitField, kFlag}};
const KFieldTable kShortLength = {{"Payload Length", kLengthSize, Number, kByteCount}};
const KFieldTable kLongLengthSize = {{"Size of Length", kLengthSize, Number, kByteCount}};
const KFieldTable kLongLength = {{"Payload Length", {0, kRest}, Number, kByteCount}};

const KFieldTable kSignedStart = {
    {"Hash Algorithm", kByte, Number, Named(kHashes)},
    {"Data Present", kHasData, BitField, kFlag},
    {"External Hash Present", {10, 1}, BitField, kFlag},
};

void DissectIeee(KDissector& d, size_t end)
{
    uint64_t content = d.Take(kContent)[kByte];
    if (content == kSignedData && d.Take(kSignedStart)[kHasData]) {
        d.Take(kVersion);
        content = d.Take(kContent)[kByte];
    }
    if (content != kUnsecuredData)
        return;

    const bool isLong = d.Show(kLengthForm)[kIsLongLength];
    const KGroup first = d.Take(isLong ? kLongLengthSize : kShortLength);
    const size_t size = isLong ? first[kLengthSize] : 0;
    if (isLong && (size == 0 || size > kMaxLengthSize))
        return d.Warn(first.Locate(kLengthSize), "Should be 1 to 4");
    d.Take(kLongLength, size);
    d.Limit(first, isLong ? Bits{kLengthSize.End(), size * 8} : kLengthSize, d.Position());
    TakePayloadAndTrailer(d, end, true);
}

void Dissect(KDissector& d)
{
    const size_t end = d.Position() + d.Room();
    const KGroup header = d.Take(kVersion);
    if (const uint64_t version = header[kByte]; version == kIeeeVersion)
        DissectIeee(d, end);
    else if (version == kFirstVersion || version == kSecondVersion)
        DissectOlder(d, version, end);
    else
        d.Warn(header.Locate(kByte), "Should be 1, 2 or 3");
}

constexpr uint8_t kDefaults[] = {kIeeeVersion, kUnsecuredData, 0x82, 0, 0}; // with a length of two bytes
constexpr const Protocol* kFollowers[] = {&kGeoCh, &kGeoEh};

} // namespace

constinit const Protocol kSecurity = {
    .name = "Secured GeoNetworking",
    .token = NToken::kSecurity,
    .dissect = Dissect,
    .defaults = kDefaults,
    .carrier = &kGeoBh,
    .carry = CarryOnly<kGeoCh>,
    .followers = kFollowers,
};

} // namespace NPacketLib
