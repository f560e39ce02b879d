#pragma once

#include "framework/com/DllLoader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NHost {

/// The few calls of wpcap.dll that the host needs. It is loaded at run time, so that only real adapters depend on it.
class KPcap {
public:
    static constexpr size_t kErrorSize = 256;

    struct KSession;

    struct KPacketHeader {
        int32_t seconds;
        int32_t microseconds;
        uint32_t capturedLength;
        uint32_t length;
    };

    struct KAdapterInfo {
        std::string name;
        std::string description;
    };

    /// Both raise a KHostError.
    KPcap();
    std::vector<KAdapterInfo> ListAdapters() const;

    KSession* (*open)(const char* name, int snapLength, int flags, int timeoutMs, void* login, char* error) = nullptr;
    void (*close)(KSession*) = nullptr;
    int (*linkType)(KSession*) = nullptr;
    int (*send)(KSession*, const uint8_t* bytes, int length) = nullptr;
    int (*receive)(KSession*, KPacketHeader** header, const uint8_t** bytes) = nullptr;
    void (*breakReceive)(KSession*) = nullptr;
    const char* (*lastError)(KSession*) = nullptr;

private:
    /// The leading members of the library's list entry.
    struct KDevice {
        KDevice* next;
        const char* name;
        const char* description;
    };

    KDllLoader mLibrary;
    int (*mFindDevices)(KDevice** first, char* error) = nullptr;
    void (*mFreeDevices)(KDevice* first) = nullptr;
};

} // namespace NHost
