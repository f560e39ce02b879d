#include "host/netstack/DhcpClient.h"

#include "host/netstack/Stack.h"

namespace NTiverly {

Result KDhcpClient::Start()
{
    return Serves(mInterface) && mLeaseRequested ? mStack.GetInterface()->StartDhcp() : Result::Failed;
}

Result KDhcpClient::Stop()
{
    if (Serves(mInterface))
        mStack.GetInterface()->StopDhcp();
    return Result::Ok;
}

Result KDhcpClient::AddInterface(IInterface* networkInterface)
{
    if (!networkInterface || networkInterface != mStack.GetInterface())
        return Result::Failed;
    mInterface = networkInterface;
    return Result::Ok;
}

Result KDhcpClient::RemoveInterface(IInterface* networkInterface)
{
    if (!Serves(networkInterface))
        return Result::Failed;
    Stop();
    mInterface = nullptr;
    mLeaseRequested = false;
    return Result::Ok;
}

Result KDhcpClient::Option(IInterface* networkInterface, KOption* option)
{
    if (!Serves(networkInterface) || !option || option->id != OptionId::SetRequestLease)
        return Result::Failed;
    mLeaseRequested = option->number != 0;
    return Result::Ok;
}

/// Whether the interface was added, and the stack still has it.
bool KDhcpClient::Serves(const IInterface* networkInterface) const
{
    return mInterface && networkInterface == mInterface && mInterface == mStack.GetInterface();
}

} // namespace NTiverly
