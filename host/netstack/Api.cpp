// The library's exports, and the object behind them.

#include "host/netstack/Stack.h"

#include <lwip/init.h>

#include <algorithm>
#include <utility>

namespace NTiverly {
namespace {

constexpr uint32_t kMinorVersion = 0;

constexpr int32_t kSuccess = 0;
constexpr int32_t kInvalidPointer = static_cast<int32_t>(0x80004003);
constexpr int32_t kFailure = static_cast<int32_t>(0x80004005);

bool gLwipInitialized = false;

/// Owns the stacks, which it creates between Start and Stop.
class KApi final : public IApi {
public:
    Result Initialize() override
    {
        if (!std::exchange(gLwipInitialized, true))
            lwip_init();
        return Result::Ok;
    }

    Result Start() override
    {
        mStarted = gLwipInitialized;
        return ResultOf(mStarted);
    }

    Result Stop() override
    {
        mStarted = false;
        return Result::Ok;
    }

    Result Uninitialize() override
    {
        mStacks.clear();
        return Result::Ok;
    }

    Result CreateStack(IStack** stack) override
    {
        return HandOut(stack,
                       [&] { return mStarted ? mStacks.emplace_back(std::make_unique<KStack>()).get() : nullptr; });
    }

    Result ReleaseStack(IStack* stack) override
    {
        return ResultOf(std::erase_if(mStacks, [&](const auto& own) { return own.get() == stack; }) > 0);
    }

    Result CreateDhcpClient(IStack* stack, IDhcpClient** client) override
    {
        return HandOut(client, [&] { return stack ? static_cast<KStack*>(stack)->CreateDhcpClient() : nullptr; });
    }

    Result ReleaseDhcpClient(IDhcpClient* client) override
    {
        return ResultOf(
            std::any_of(mStacks.begin(), mStacks.end(), [&](auto& stack) { return stack->ReleaseDhcpClient(client); }));
    }

private:
    std::vector<std::unique_ptr<KStack>> mStacks;
    bool mStarted = false;
};

} // namespace
} // namespace NTiverly

using namespace NTiverly;

int32_t NINET::DllGetApiVersion(uint32_t* major, uint32_t* minor, uint32_t* interfaceRevision)
{
    if (!major || !minor || !interfaceRevision)
        return kInvalidPointer;
    *major = kMajorVersion;
    *minor = kMinorVersion;
    *interfaceRevision = kInterfaceRevision;
    return kSuccess;
}

int32_t NINET::DllCreateApi(IApi** api)
{
    return HandOut(api, [] { return new KApi; }) == Result::Ok ? kSuccess : kFailure;
}

int32_t NINET::DllReleaseApi(IApi* api)
{
    delete static_cast<KApi*>(api);
    return kSuccess;
}
