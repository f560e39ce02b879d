#pragma once

#include "packetbuilder/protocols/base/GenericProtocolManager.h"

/// A frame's first layer. It ties its address fields to the block's adapters and the frame's selections among them.
class KLinkProtocol : public KGenericProtocolManager {
public:
    struct AddressField {
        NIPB::Token token;
        MacIdSelection selection;
    };

    void ApplyMacIdSelections() override;
    /// An address field offers the adapters, and tells where its address comes from.
    bool UpdateEntryDescriptor(FieldId token, KEntryDescData& descriptor) override;

    /// These two bind the layer to the frame.
    virtual KStringBuffer GetSourceMacText(KFrameData& frame) = 0;
    virtual KStringBuffer GetDestinationMacText(KFrameData& frame) = 0;

protected:
    /// The kind of a MAC address becomes the frame's selection for its field.
    bool WriteValue(FieldId token, KOMValue& value) override;

    /// Its header names the protocol above, whose form is its own.
    bool TellsTheFormAbove() const override { return false; }
    KLinkProtocol(KIProtocolContext& context, ProtocolId id, std::span<const AddressField> addresses);

    /// What the text of an address field starts with; none for one that offers no adapters.
    virtual std::optional<KStringBuffer> GetLabelPrefix(NIPB::Token token) const = 0;

private:
    const AddressField* FindAddressField(NIPB::Token token) const;
    const KAdapterDescription* FindSelectedAdapter(MacIdSelection which) const;

    std::span<const AddressField> mAddresses;
};
