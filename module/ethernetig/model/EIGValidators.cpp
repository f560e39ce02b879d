#include "ethernetig/model/EIGValidators.h"

#include "ethernetig/model/EIGSettings.h"

#include <algorithm>

namespace NEthernetIG {
namespace {

using NINET::IPv4Address;

bool IsInSubnet(IPv4Address address, const KIpStack::LocalAddress& local)
{
    return (address & local.mask) == (local.address & local.mask);
}

std::optional<unsigned> FindRouteFault(IPv4Address destination, const KIpStack::LocalAddress& local,
                                       IPv4Address gateway)
{
    if (destination == local.address)
        return IDS_EIG_OWN_ADDRESS;
    if (IsInSubnet(destination, local))
        return std::nullopt;
    if (gateway == 0)
        return IDS_EIG_NO_GATEWAY;
    if (!IsInSubnet(gateway, local))
        return IDS_EIG_GATEWAY_UNREACHABLE;
    return std::nullopt;
}

} // namespace

bool KEIGLimitedNumberCorrector::Correct(KOMValue* value)
{
    if (!value)
        return false;
    const int32_t limited = std::clamp(value->GetInt(), 0, mMaximum);
    if (limited == value->GetInt())
        return true;
    value->SetInt(limited);
    return false;
}

bool KEIGValidator::Validate(const KOMValue* value)
{
    mFault = FindFault(value);
    return !mFault;
}

KStringBuffer KEIGValidator::GetMessage() const
{
    return mFault ? KStringBuffer(KModuleState::Instance(), *mFault) : KStringBuffer();
}

KEIGValidator::Fault KEIGLimitedNumberValidator::FindFault(const KOMValue* value) const
{
    if (value && value->GetInt() >= 1 && value->GetInt() <= UINT16_MAX)
        return std::nullopt;
    return mMessageId;
}

KEIGValidator::Fault KEIGatewayValidator::FindFault(const KOMValue* value) const
{
    const IPv4Address gateway = value ? value->GetInt() : 0;
    const KIpStack::Configuration configured = mSettings.GetStackConfiguration();
    if (gateway == 0 || configured.useDhcp)
        return std::nullopt;
    if (gateway == configured.local.address)
        return IDS_EIG_OWN_ADDRESS;
    if (!IsInSubnet(gateway, configured.local))
        return IDS_EIG_OTHER_SUBNET;
    return std::nullopt;
}

KEIGValidator::Fault KEIGRouteValidator::FindFault(const KOMValue* value) const
{
    if (!value)
        return std::nullopt;
    if (mIpStack.IsRunning()) {
        return FindRouteFault(value->GetInt(), mIpStack.GetLocalAddress().value_or(KIpStack::LocalAddress()),
                              mIpStack.GetDefaultGateway().value_or(0));
    }
    const KIpStack::Configuration configured = mSettings.GetStackConfiguration();
    return configured.useDhcp ? std::nullopt : FindRouteFault(value->GetInt(), configured.local, configured.gateway);
}

void AttachNumberChecks(KEIGProperty& property)
{
    const PropertyId id = property.GetId();
    property.SetCorrector(MakeRef<KEIGLimitedNumberCorrector>(id == PropertyId::CycleTime ? INT32_MAX : UINT16_MAX));
    if (id == PropertyId::UdpDestinationPort || id == PropertyId::TcpDestinationPort)
        property.SetValidator(MakeRef<KEIGLimitedNumberValidator>(IDS_EIG_INVALID_PORT));
}

} // namespace NEthernetIG
