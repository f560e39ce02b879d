#include "ethernetig/net/NetworkStackLibrary.h"

namespace NEthernetIG {

using namespace NINET;

KNetworkStackLibrary& KNetworkStackLibrary::Instance()
{
    // Never destroyed: a static's destructor runs under the loader's lock, where no library may be freed.
    static union Holder {
        KNetworkStackLibrary library;
        Holder() : library() {}
        ~Holder() {} // NOLINT(modernize-use-equals-default): that would delete it
    } holder;
    return holder.library;
}

IStack* KNetworkStackLibrary::AcquireStack()
{
    if (!mApi && !Load())
        return nullptr;
    ++mUseCount;
    IStack* stack = nullptr;
    if (mApi->CreateStack(&stack) == Result::Ok && stack)
        return stack;
    ReleaseStack(stack);
    return nullptr;
}

bool KNetworkStackLibrary::ReleaseStack(IStack* stack)
{
    if (!mApi)
        return false;
    if (stack)
        mApi->ReleaseStack(stack);
    if (--mUseCount > 0)
        return false;
    mApi->Stop();
    mApi->Uninitialize();
    Unload();
    return true;
}

IDhcpClient* KNetworkStackLibrary::CreateDhcpClient(IStack* stack)
{
    IDhcpClient* client = nullptr;
    if (mApi && stack && mApi->CreateDhcpClient(stack, &client) == Result::Ok)
        return client;
    ReleaseDhcpClient(client);
    return nullptr;
}

bool KNetworkStackLibrary::ReleaseDhcpClient(IDhcpClient* client)
{
    return mApi && client && mApi->ReleaseDhcpClient(client) == Result::Ok;
}

bool KNetworkStackLibrary::Load()
{
    if (mLibrary.Load(kLibraryName) && CreateApi() && StartApi())
        return true;
    Unload();
    return false;
}

bool KNetworkStackLibrary::CreateApi()
{
    decltype(DllCreateApi)* createApi = nullptr;
    decltype(DllGetApiVersion)* getVersion = nullptr;
    if (!mLibrary.Find("DllCreateApi", createApi) || !mLibrary.Find("DllGetApiVersion", getVersion))
        return false;

    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t revision = 0;
    if (FAILED(getVersion(&major, &minor, &revision)) || major != kMajorVersion || revision != kInterfaceRevision)
        return false;

    IApi* api = nullptr;
    if (SUCCEEDED(createApi(&api)))
        mApi = api;
    return mApi != nullptr;
}

bool KNetworkStackLibrary::StartApi()
{
    if (mApi->Initialize() != Result::Ok)
        return false;
    if (mApi->Start() == Result::Ok)
        return true;
    mApi->Uninitialize();
    return false;
}

void KNetworkStackLibrary::Unload()
{
    decltype(DllReleaseApi)* releaseApi = nullptr;
    if (mApi && mLibrary.Find("DllReleaseApi", releaseApi))
        releaseApi(mApi);
    mApi = nullptr;
    mLibrary.Free();
}

} // namespace NEthernetIG
