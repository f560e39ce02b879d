#include "packetbuilder/persistence/PersistentSettings.h"

#include "objectmodel/Configuration.h"

#include <cstdlib>

namespace {

using NCommon::NIP::KIPv6Address;

constexpr char kBusProtocol[] = "DefaultBusProtocolId";
constexpr char kSourceMacId[] = "DefaultSourceMacId";
constexpr char kDestinationMacId[] = "DefaultDestinationMacId";
constexpr char kSourceSelection[] = "DefaultSrcMacIdSelection";
constexpr char kDestinationSelection[] = "DefaultDestMacIdSelection";
constexpr char kSourceIPAddress[] = "DefaultSourceIPAddress";
constexpr char kDestinationIPAddress[] = "DefaultDestinationIPAddress";
constexpr char kSourceIPv6Address[] = "DefaultSourceIPv6Address";
constexpr char kDestinationIPv6Address[] = "DefaultDestinationIPv6Address";
constexpr char kSourcePort[] = "DefaultSourcePort";
constexpr char kDestinationPort[] = "DefaultDestinationPort";
constexpr char kAutomaticChecksum[] = "AutoChecksumCalcFlag";
constexpr char kAutomaticLength[] = "AutoLengthCalcFlag";

constexpr std::pair<const char*, MacIdSelection> kSelections[] = {
    {kSourceSelection, MacIdSelection::Source},
    {kDestinationSelection, MacIdSelection::Destination},
    {"DefaultWlanAddr1MacIdSelection", MacIdSelection::WlanAddress1},
    {"DefaultWlanAddr2MacIdSelection", MacIdSelection::WlanAddress2},
    {"DefaultWlanAddr3MacIdSelection", MacIdSelection::WlanAddress3},
    {"DefaultWlanAddr4MacIdSelection", MacIdSelection::WlanAddress4},
};

/// A short text leaves the other bytes as they are.
void Read(IConfigurationReader* reader, const char* name, KOMMacId& macId)
{
    if (const auto text = ReadValue(reader, name))
        macId.FromText(text->c_str());
}

void Read(IConfigurationReader* reader, const char* name, KIPv6Address& address)
{
    if (const auto text = ReadValue(reader, name))
        address = KIPv6Address(text->c_str());
}

/// Nothing of the former value stays, however little the text gives.
template <std::derived_from<KOMValue> Value>
void Read(IConfigurationReader* reader, const char* name, Value& value)
{
    if (const auto text = ReadValue(reader, name)) {
        value = Value();
        value.FromText(text->c_str());
    }
}

std::optional<bool> ParseSwitch(const KStringBuffer& text)
{
    return text == "1" || text == "0" ? std::optional(text == "1") : std::nullopt;
}

} // namespace

std::optional<BusProtocol> ReadBusProtocol(IConfigurationReader* reader)
{
    const auto text = ReadValue(reader, kBusProtocol);
    if (!text)
        return std::nullopt;
    return text->IsEmpty() ? BusProtocol::Ethernet : static_cast<BusProtocol>(text->ToInt());
}

void ReadDefaults(IConfigurationReader* reader, KPacketBuilderSettings& settings)
{
    Read(reader, kSourceMacId, settings.sourceMacId);
    Read(reader, kDestinationMacId, settings.destinationMacId);
    Read(reader, kSourceIPAddress, settings.sourceIPAddress);
    Read(reader, kDestinationIPAddress, settings.destinationIPAddress);
    Read(reader, kSourceIPv6Address, settings.sourceIPv6Address);
    Read(reader, kDestinationIPv6Address, settings.destinationIPv6Address);
    for (const auto& [name, which] : kSelections) {
        if (const auto code = ReadValue(reader, name))
            settings.SetSelectionFromCode(which, std::strtol(code->c_str(), nullptr, 10));
    }
    Read(reader, kSourcePort, settings.sourcePort);
    Read(reader, kDestinationPort, settings.destinationPort);

    if (const auto text = ReadValue(reader, kAutomaticChecksum)) {
        settings.automaticChecksum = ParseSwitch(*text);
        settings.restoresListState = !settings.automaticChecksum.has_value();
    }
    if (const auto text = ReadValue(reader, kAutomaticLength))
        settings.automaticLength = ParseSwitch(*text);
}

void WriteDefaults(IConfigurationWriter* writer, const KPacketBuilderSettings& settings)
{
    WriteValue(writer, kBusProtocol, std::to_string(static_cast<int32_t>(settings.busProtocol)));
    WriteValue(writer, kSourceMacId, settings.sourceMacId.ToText());
    WriteValue(writer, kDestinationMacId, settings.destinationMacId.ToText());
    WriteValue(writer, kSourceSelection, std::to_string(settings.GetSelectionCode(MacIdSelection::Source)));
    WriteValue(writer, kDestinationSelection, std::to_string(settings.GetSelectionCode(MacIdSelection::Destination)));
    WriteValue(writer, kSourceIPAddress, settings.sourceIPAddress.ToText());
    WriteValue(writer, kDestinationIPAddress, settings.destinationIPAddress.ToText());
    WriteValue(writer, kSourceIPv6Address, settings.sourceIPv6Address.GetText());
    WriteValue(writer, kDestinationIPv6Address, settings.destinationIPv6Address.GetText());
    WriteValue(writer, kSourcePort, settings.sourcePort.ToText());
    WriteValue(writer, kDestinationPort, settings.destinationPort.ToText());
}
