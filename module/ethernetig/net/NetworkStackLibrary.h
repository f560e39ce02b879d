#pragma once

#include "framework/com/DllLoader.h"
#include "sdk/NetworkStack.h"

namespace NEthernetIG {

/// The network-stack library, which is loaded while at least one of its stacks is in use.
class KNetworkStackLibrary {
public:
    static KNetworkStackLibrary& Instance();

    /// Null when the library is missing, doesn't fit or has no stack to give.
    NINET::IStack* AcquireStack();
    /// True when that was the last stack, and the library is unloaded.
    bool ReleaseStack(NINET::IStack* stack);

    /// Null on failure. A client is released before its stack.
    NINET::IDhcpClient* CreateDhcpClient(NINET::IStack* stack);
    bool ReleaseDhcpClient(NINET::IDhcpClient* client);

private:
    KNetworkStackLibrary() = default;

    bool Load();
    bool CreateApi();
    bool StartApi();
    void Unload();

    KDllLoader mLibrary;
    NINET::IApi* mApi = nullptr;
    int mUseCount = 0;
};

} // namespace NEthernetIG
