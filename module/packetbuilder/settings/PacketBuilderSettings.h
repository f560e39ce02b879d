#pragma once

#include "objectmodel/IPv6Address.h"
#include "objectmodel/OMIPAddressField.h"
#include "objectmodel/OMNumber.h"
#include "packetbuilder/settings/AdapterDescription.h"
#include "packetbuilder/settings/MacIdSelection.h"

/// What a packet builder gives its new frames, and the adapters that their MAC addresses can be taken from.
struct KPacketBuilderSettings {
    /// Loads the shared adapter texts, so that every selection of the block is in the host's language.
    KPacketBuilderSettings();

    void ClearAdapters() { adapters.Clear(); }
    /// The new entry becomes the first.
    void AddAdapter(const KOMMacId& macId, const KStringBuffer& name, int32_t channel, bool isCurrent);
    /// Null when no entry has that name.
    const KAdapterDescription* FindAdapter(const KStringBuffer& name) const;

    int32_t GetSelectionCode(MacIdSelection which) const { return MacIdSelectionTextToCode(selections[which]); }
    /// Names an adapter as one of `busProtocol`.
    void SetSelectionFromCode(MacIdSelection which, int32_t code);

    KOMMacId sourceMacId{{0x02, 0x00, 0x00, 0x00, 0x00, 0x00}};
    KOMMacId destinationMacId{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    KOMIPAddressField sourceIPAddress;
    KOMIPAddressField destinationIPAddress;
    NCommon::NIP::KIPv6Address sourceIPv6Address;
    NCommon::NIP::KIPv6Address destinationIPv6Address;
    KMacIdSelections selections;
    KOMNumber sourcePort{0};
    KOMNumber destinationPort{0};

    /// The block's channel when the adapter list was last filled.
    uint32_t currentChannel = 1;
    /// Chooses the frames' first layer and the sender.
    BusProtocol busProtocol = BusProtocol::Ethernet;
    KAdapterCollection adapters;

    /// For the layers whose switch a frame has not saved. One that is not given counts as on.
    std::optional<bool> automaticChecksum;
    std::optional<bool> automaticLength;
    /// Only a configuration that names a default for the checksum keeps the frame list from restoring its view state,
    /// and only in the analysis edition.
    bool restoresListState = true;
};

/// How layers and windows reach the settings of their block.
class IPacketBuilderSettings {
public:
    virtual KPacketBuilderSettings& GetSettings() = 0;

protected:
    ~IPacketBuilderSettings() = default;
};
