#pragma once

#include "packetbuilder/protocols/layers/LinkProtocol.h"

/// An 802.11 frame has up to four addresses, and its DS flags tell which of them is the source.
class KProtocolWLAN : public KLinkProtocol {
public:
    static constexpr NIPB::Token kDestinationField = NIPB::NToken::kWlanAddress1;

    explicit KProtocolWLAN(KIProtocolContext& context);

    /// Binds the layer to the frame.
    NIPB::Token GetSourceField(KFrameData& frame);

    /// These two are empty when the frame lacks the address.
    KStringBuffer GetSourceMacText(KFrameData& frame) override;
    KStringBuffer GetDestinationMacText(KFrameData& frame) override;

private:
    std::optional<KStringBuffer> GetLabelPrefix(NIPB::Token token) const override;
    NIPB::Token GetHeldSourceField() const;
    KStringBuffer GetAddressText(NIPB::Token token) const;
};
