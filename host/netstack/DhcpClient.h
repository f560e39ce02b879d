#pragma once

#include "host/netstack/Results.h"

namespace NTiverly {

class KStack;

/// Gets the address of a stack's interface from a DHCP server, once the interface was added and a lease requested.
class KDhcpClient final : public IDhcpClient {
public:
    explicit KDhcpClient(KStack& stack) : mStack(stack) {}

    Result Start() override;
    Result Stop() override;
    Result AddInterface(IInterface* networkInterface) override;
    Result RemoveInterface(IInterface* networkInterface) override;
    Result Option(IInterface* networkInterface, KOption* option) override;

private:
    bool Serves(const IInterface* networkInterface) const;

    KStack& mStack;
    IInterface* mInterface = nullptr;
    bool mLeaseRequested = false;
};

} // namespace NTiverly
