#include "ethernetig/model/EIGSettings.h"

#include "ethernetig/model/EIGValidators.h"

namespace NEthernetIG {
namespace {

using enum PropertyId;

constexpr char kDefaultMac[] = "02:00:00:00:00:01";
constexpr char kDefaultDestination[] = "192.168.1.1";

KEIGCategory& AddCategory(KEIGCategory& parent, unsigned id, unsigned descriptionId)
{
    KEIGCategory& category = parent.AddChild(id);
    category.SetDescription(descriptionId);
    return category;
}

void AddProperty(KEIGCategory& category, KEIGProperty& property, unsigned descriptionId)
{
    property.SetDescription(descriptionId);
    category.GetProperties().Add(&property);
}

} // namespace

void KEIGSettings::Build(const KRef<IEIGPropertyValidator>& routeValidator)
{
    BuildStackCategory();
    BuildMessageCategories(routeValidator);
}

void KEIGSettings::BuildStackCategory()
{
    KEIGCategory& stack = AddCategory(mRoot, IDS_EIG_STACK, IDS_EIG_ABOUT_STACK);
    AddProperty(stack, mProperties.AddMacProperty(LocalMac, kDefaultMac), IDS_EIG_ABOUT_LOCAL_MAC);
    AddProperty(stack, mProperties.AddEnumProperty(), IDS_EIG_ABOUT_METHOD);
    AddProperty(stack, mProperties.AddIPv4Property(LocalAddress, "192.168.1.254"), IDS_EIG_ABOUT_LOCAL_ADDRESS);
    AddProperty(stack, mProperties.AddIPv4Property(NetMask, "255.255.255.0"), IDS_EIG_ABOUT_NET_MASK);
    AddProperty(stack, mProperties.AddIPv4Property(Gateway, "0.0.0.0"), IDS_EIG_ABOUT_GATEWAY);

    mProperties.Find(Method)->Subscribe(this, Event::Property);
    mProperties.Find(Gateway)->SetValidator(MakeRef<KEIGatewayValidator>(*this));
}

void KEIGSettings::BuildMessageCategories(const KRef<IEIGPropertyValidator>& routeValidator)
{
    KEIGCategory& message = AddCategory(mRoot, IDS_EIG_MESSAGE, IDS_EIG_ABOUT_MESSAGE);
    AddProperty(message, mProperties.AddNumberProperty(PayloadLength, "100"), IDS_EIG_ABOUT_PAYLOAD_LENGTH);
    AddProperty(message, mProperties.AddNumberProperty(CycleTime, "1000"), IDS_EIG_ABOUT_CYCLE_TIME);

    KEIGCategory& raw = AddCategory(message, IDS_EIG_ETHERNET_MESSAGE, IDS_EIG_ABOUT_ETHERNET_MESSAGE);
    AddProperty(raw, mProperties.AddMacProperty(SourceMac, kDefaultMac), IDS_EIG_ABOUT_SOURCE_MAC);
    AddProperty(raw, mProperties.AddMacProperty(DestinationMac, "FF:FF:FF:FF:FF:FF"), IDS_EIG_ABOUT_DESTINATION_MAC);
    AddProperty(raw, mProperties.AddNumberProperty(Ethertype, "0"), IDS_EIG_ABOUT_ETHERTYPE);

    KEIGCategory& udp = AddCategory(message, IDS_EIG_UDP_MESSAGE, IDS_EIG_ABOUT_UDP_MESSAGE);
    AddProperty(udp, mProperties.AddIPv4Property(UdpDestination, kDefaultDestination), IDS_EIG_ABOUT_UDP_DESTINATION);
    AddProperty(udp, mProperties.AddNumberProperty(UdpSourcePort, "0"), IDS_EIG_ABOUT_UDP_SOURCE_PORT);
    AddProperty(udp, mProperties.AddNumberProperty(UdpDestinationPort, "1"), IDS_EIG_ABOUT_UDP_DESTINATION_PORT);

    KEIGCategory& tcp = AddCategory(message, IDS_EIG_TCP_MESSAGE, IDS_EIG_ABOUT_TCP_MESSAGE);
    AddProperty(tcp, mProperties.AddIPv4Property(TcpDestination, kDefaultDestination), IDS_EIG_ABOUT_TCP_DESTINATION);
    AddProperty(tcp, mProperties.AddNumberProperty(TcpSourcePort, "0"), IDS_EIG_ABOUT_TCP_SOURCE_PORT);
    AddProperty(tcp, mProperties.AddNumberProperty(TcpDestinationPort, "1"), IDS_EIG_ABOUT_TCP_DESTINATION_PORT);

    for (const PropertyId destination : {UdpDestination, TcpDestination})
        mProperties.Find(destination)->SetValidator(routeValidator);
}

KIpStack::Configuration KEIGSettings::GetStackConfiguration() const
{
    const auto address = [this](PropertyId id) { return static_cast<NINET::IPv4Address>(mProperties.GetInt(id)); };
    return {.mac = mProperties.GetMac(LocalMac),
            .useDhcp = mProperties.GetInt(Method) != kManualMethod,
            .local = {address(LocalAddress), address(NetMask)},
            .gateway = address(Gateway)};
}

void KEIGSettings::LockWhileRunning()
{
    mProperties.SetLocked(LocalMac, true);
    SetAddressesLocked(true);
    mProperties.SetLocked(Method, true);
}

void KEIGSettings::UnlockAfterRunning()
{
    mProperties.SetLocked(LocalMac, false);
    if (mProperties.GetInt(Method) == kManualMethod)
        SetAddressesLocked(false);
    mProperties.SetLocked(Method, false);
}

void KEIGSettings::OnNotify(IPublisher&)
{
    SetAddressesLocked(mProperties.GetInt(Method) == kDhcpMethod);
}

void KEIGSettings::SetAddressesLocked(bool locked)
{
    for (const PropertyId id : {LocalAddress, NetMask, Gateway})
        mProperties.SetLocked(id, locked);
}

} // namespace NEthernetIG
