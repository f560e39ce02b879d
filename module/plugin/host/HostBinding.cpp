#include "plugin/host/HostBinding.h"

#include "framework/com/ResultError.h"

namespace {

KHostBinding* gInstance;

template <class Object>
Object& RequestFromHost(HRESULT (IHostApplication::*request)(BusType, uint32_t, Object**))
{
    Object* object = nullptr;
    ThrowIfFailed((KHostBinding::GetHost().*request)(BusType::Ethernet, kPacketLibraryVersion, &object));
    if (!object)
        throw KResultError(E_POINTER);
    return *object;
}

} // namespace

KHostBinding::KHostBinding()
{
    gInstance = this;
}

KHostBinding::~KHostBinding()
{
    gInstance = nullptr;
}

KHostBinding* KHostBinding::GetInstance()
{
    return gInstance;
}

IHostApplication& KHostBinding::GetHost()
{
    if (!gInstance || !gInstance->IsBound())
        throw KResultError(E_FAIL);
    return *gInstance->mHost;
}

NIPB::IPacketLibrary& KHostBinding::GetPacketLibrary()
{
    return RequestFromHost(&IHostApplication::GetPacketLibrary);
}

NIPB::IProtocolConstants& KHostBinding::GetProtocolConstants()
{
    return RequestFromHost(&IHostApplication::GetProtocolConstants);
}
