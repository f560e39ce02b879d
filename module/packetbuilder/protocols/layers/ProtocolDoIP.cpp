#include "packetbuilder/protocols/layers/ProtocolDoIP.h"

#include <algorithm>

using namespace NIPB::NToken;

namespace {

struct PayloadType {
    uint64_t type;
    uint32_t minimumLength;
};

constexpr uint64_t kRoutingActivationRequest = 0x0005;
constexpr uint64_t kFirstVersion = 1;

constexpr PayloadType kPayloadTypes[] = {
    {0x0000, 1},                     // generic negative acknowledgement
    {0x0001, 0},                     // vehicle identification request
    {0x0002, 6},                     // ... with EID
    {0x0003, 17},                    // ... with VIN
    {0x0004, 33},                    // vehicle announcement
    {kRoutingActivationRequest, 11}, // one more in the first version
    {0x0006, 13},                    // routing activation response
    {0x0007, 0},                     // alive check request
    {0x0008, 2},                     // alive check response
    {0x4001, 0},                     // entity status request
    {0x4002, 7},                     // entity status response
    {0x4003, 0},                     // power mode request
    {0x4004, 1},                     // power mode response
    {0x8001, 4},                     // diagnostic message
    {0x8002, 5},                     // its positive acknowledgement
    {0x8003, 5},                     // its negative acknowledgement
};

} // namespace

void KProtocolDoIP::UpdateFromFrame()
{
    KGenericProtocolManager::UpdateFromFrame();
    if (const auto minimum = GetMinimumPayloadLength(); WritesLength() && GetPayloadLength() < minimum)
        SetPayloadLength(*minimum);
}

bool KProtocolDoIP::WriteValue(FieldId token, KOMValue& value)
{
    const auto formerType = ReadNumber(kDoIpPayloadType);
    if (!KGenericProtocolManager::WriteValue(token, value))
        return false;
    // An editor also commits a type that was only looked at, which must not cost the user the payload.
    const auto minimum = GetMinimumPayloadLength();
    if (!minimum || ReadNumber(kDoIpPayloadType) == formerType)
        return true;
    // As if the user had typed the length, so that without automatic length only the field changes.
    KOMNumber length(uint64_t{*minimum});
    return KGenericProtocolManager::WriteValue(kDoIpPayloadLength, length);
}

std::optional<uint32_t> KProtocolDoIP::GetMinimumPayloadLength() const
{
    const auto type = ReadNumber(kDoIpPayloadType);
    const auto* row = std::ranges::find_if(kPayloadTypes, [&](const PayloadType& row) { return row.type == type; });
    if (row == std::end(kPayloadTypes))
        return std::nullopt;
    const bool isLonger = type == kRoutingActivationRequest && ReadNumber(kDoIpVersion) == kFirstVersion;
    return row->minimumLength + isLonger;
}
