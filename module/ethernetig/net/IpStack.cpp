#include "ethernetig/net/IpStack.h"

#include "ethernetig/net/NetworkStackLibrary.h"
#include "ethernetig/net/TcpSocket.h"
#include "ethernetig/net/UdpSocket.h"

namespace NEthernetIG {

using namespace NINET;

namespace {

constexpr uint32_t kTickMilliseconds = 10;

template <class Object>
void SwitchOn(Object& object, OptionId id)
{
    KOption option(id, true);
    object.Option(&option);
}

/// Sets the option from the descriptor, or reads it into that, as the id says.
template <class Object>
bool ExchangeAddresses(Object& object, OptionId id, KAddressDescriptor& descriptor)
{
    KOption option(id, descriptor);
    return object.Option(&option) == Result::Ok;
}

template <class Object>
void SetAddress(Object& object, OptionId id, KAddressEntry entry)
{
    KAddressDescriptor descriptor({&entry, 1});
    ExchangeAddresses(object, id, descriptor);
}

} // namespace

void KIpStack::Start(IUnknown* hostObject, uint32_t channel, const Configuration& configuration)
{
    Stop();
    mSender = Query<IEthernetFrameSender>(hostObject);
    mHostObject = hostObject;
    mChannel = channel;

    mStack = KNetworkStackLibrary::Instance().AcquireStack();
    if (!mStack)
        return;
    mStack->CreateInterface(this, static_cast<uint16_t>(channel), &mInterface);
    mTickTimer->Start(hostObject, *this);
    mTickTimer->SetPeriod(kTickMilliseconds, KTimer::Mode::Periodic);
    if (!mInterface)
        return;

    Configure(configuration);
    for (const auto& socket : mSockets)
        socket->Open(*mStack);
    mRunning = true;
}

void KIpStack::Stop()
{
    mRunning = false;
    mTickTimer->Stop();
    if (mStack) {
        for (const auto& socket : mSockets)
            socket->Close(*mStack);
        if (mInterface) {
            StopDhcp();
            mInterface->Shutdown();
            mStack->ReleaseInterface(std::exchange(mInterface, nullptr));
        }
        KNetworkStackLibrary::Instance().ReleaseStack(std::exchange(mStack, nullptr));
    }
    // Only now, because the closes, the release of the lease and the shutdown still send their frames.
    mSender.Reset();
    mHostObject.Reset();
}

void KIpStack::Configure(const Configuration& configuration)
{
    const auto mac = KAddressEntry::OfMac(configuration.mac);
    mInterface->SetLinkAddress(&mac);
    SwitchOn(*mInterface, OptionId::SetEnabled);
    if (configuration.useDhcp)
        StartDhcp();
    else
        SetManualAddresses(configuration);
}

void KIpStack::SetManualAddresses(const Configuration& configuration)
{
    const auto& [address, mask] = configuration.local;
    SetAddress(*mInterface, OptionId::SetAddresses, KAddressEntry::OfIPv4(address, mask));
    SetAddress(*mStack, OptionId::SetDefaultGateway, KAddressEntry::OfIPv4(configuration.gateway));
}

void KIpStack::StartDhcp()
{
    mDhcpClient = KNetworkStackLibrary::Instance().CreateDhcpClient(mStack);
    if (!mDhcpClient)
        return;
    SwitchOn(*mInterface, OptionId::SetDynamicAddress);
    mDhcpClient->AddInterface(mInterface);
    KOption requestLease(OptionId::SetRequestLease, true);
    mDhcpClient->Option(mInterface, &requestLease);
    mDhcpClient->Start();
}

void KIpStack::StopDhcp()
{
    if (!mDhcpClient)
        return;
    mDhcpClient->RemoveInterface(mInterface);
    mDhcpClient->Stop();
    KNetworkStackLibrary::Instance().ReleaseDhcpClient(std::exchange(mDhcpClient, nullptr));
}

void KIpStack::OnTick()
{
    if (mStack)
        mStack->Tick(kTickMilliseconds);
}

void KIpStack::ReceiveFrame(std::span<const uint8_t> frame)
{
    if (mInterface)
        mInterface->ReceiveFrame(static_cast<uint32_t>(frame.size()), frame.data());
}

Result KIpStack::SendFrame(uint32_t length, const uint8_t* bytes)
{
    return mSender && SUCCEEDED(mSender->Send(mChannel, length, bytes)) ? Result::Ok : Result::Failed;
}

std::optional<KIpStack::LocalAddress> KIpStack::GetLocalAddress() const
{
    if (!mInterface)
        return std::nullopt;
    KAddressDescriptor descriptor;
    ExchangeAddresses(*mInterface, OptionId::GetAddresses, descriptor);
    std::vector<KAddressEntry> entries(descriptor.count);
    descriptor = KAddressDescriptor(entries);
    if (!ExchangeAddresses(*mInterface, OptionId::GetAddresses, descriptor))
        return std::nullopt;

    for (const KAddressEntry& entry : entries) {
        if (entry.family == Family::IPv4)
            return LocalAddress{entry.ipv4, entry.mask};
    }
    return std::nullopt;
}

std::optional<IPv4Address> KIpStack::GetDefaultGateway() const
{
    auto entry = KAddressEntry::OfIPv4(0);
    KAddressDescriptor descriptor({&entry, 1});
    if (!mStack || !ExchangeAddresses(*mStack, OptionId::GetDefaultGateway, descriptor))
        return std::nullopt;
    return entry.ipv4;
}

KSocket* KIpStack::FindOrCreateSocket(const KSocketKey& key)
{
    for (const auto& socket : mSockets) {
        if (socket->Matches(key))
            return socket.get();
    }
    switch (key.protocol) {
    case MessageType::Udp: return &RegisterSocket(std::make_unique<KUdpSocket>(*this, key));
    case MessageType::Tcp: return &RegisterSocket(std::make_unique<KTcpSocket>(*this, key));
    default: return nullptr;
    }
}

KSocket& KIpStack::RegisterSocket(std::unique_ptr<KSocket> socket)
{
    KSocket& registered = *mSockets.emplace_back(std::move(socket));
    if (mStack)
        registered.Open(*mStack);
    return registered;
}

void KIpStack::UnregisterSocket(const KSocket& socket)
{
    std::erase_if(mSockets, [&](const auto& own) { return own.get() == &socket; });
}

} // namespace NEthernetIG
