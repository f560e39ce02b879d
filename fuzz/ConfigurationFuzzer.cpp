// Any bytes are refused in one line, or give a configuration that survives saving and loading.

#include "host/core/config/ConfigurationJson.h"
#include "host/core/config/HostError.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NHost::KConfiguration configuration;
    try {
        configuration = NHost::ReadConfiguration({reinterpret_cast<const char*>(data), size});
    } catch (const NHost::KHostError& error) {
        if (std::strchr(error.what(), '\n'))
            std::abort();
        return 0;
    }
    if (NHost::ReadConfiguration(NHost::WriteConfiguration(configuration)) != configuration)
        std::abort();
    return 0;
}
