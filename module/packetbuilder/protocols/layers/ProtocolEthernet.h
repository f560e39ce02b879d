#pragma once

#include "packetbuilder/protocols/layers/LinkProtocol.h"

class KProtocolEthernet : public KLinkProtocol {
public:
    explicit KProtocolEthernet(KIProtocolContext& context);

    KStringBuffer GetSourceMacText(KFrameData& frame) override;
    KStringBuffer GetDestinationMacText(KFrameData& frame) override;

protected:
    /// The type 0x8100 brings an 802.1Q tag in before the former type. Any other identifier in a tag takes the tag
    /// out, and becomes the type.
    bool WriteValue(FieldId token, KOMValue& value) override;

private:
    std::optional<KStringBuffer> GetLabelPrefix(NIPB::Token) const override { return ""; }
    bool SetTagged(bool tagged, uint64_t outerType);
};
