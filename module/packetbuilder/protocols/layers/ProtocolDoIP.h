#pragma once

#include "packetbuilder/protocols/layers/ThinProtocols.h"

/// While its length is automatic, the payload is at least as long as its type needs.
class KProtocolDoIP : public KPlainProtocol<ProtocolId::DoIp> {
public:
    using KPlainProtocol::KPlainProtocol;

    void UpdateFromFrame() override;

protected:
    /// A new payload type that is known writes its least length into the length field, which resizes the payload while
    /// its length is automatic.
    bool WriteValue(FieldId token, KOMValue& value) override;

private:
    LengthField GetLengthField() const override { return {NIPB::NToken::kDoIpPayloadLength}; }
    /// None for an unknown payload type.
    std::optional<uint32_t> GetMinimumPayloadLength() const;
};
