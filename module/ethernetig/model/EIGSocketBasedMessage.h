#pragma once

#include "ethernetig/model/EIGMessage.h"

namespace NEthernetIG {

/// A message that is sent through the socket which its address and ports select.
class KEIGSocketBasedMessage : public KEIGMessage {
public:
    ~KEIGSocketBasedMessage() override { ReleaseSocket(); }

    void SetIpStack(KIpStack* ipStack) override;

protected:
    struct AddressProperties {
        PropertyId destination;
        PropertyId sourcePort;
        PropertyId destinationPort;
    };

    KEIGSocketBasedMessage(const Kind& kind, const AddressProperties& ids);

private:
    void OnNotify(IPublisher& publisher) override;
    void Transmit(KIpStack& ipStack) override;

    /// From the properties to a socket's key.
    KSocketKey TransferAddresses();
    void UpdateSocket();
    void ReleaseSocket();

    const AddressProperties mIds;
    KSocket* mSocket = nullptr;
};

class KEIGUdpMessage : public KEIGSocketBasedMessage {
public:
    KEIGUdpMessage();
};

class KEIGTcpMessage : public KEIGSocketBasedMessage {
public:
    KEIGTcpMessage();
};

} // namespace NEthernetIG
