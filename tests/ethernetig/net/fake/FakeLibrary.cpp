// A network-stack library that never has a stack to give. The environment tells it its version, as three digits, and
// which call fails; it leaves the names of the calls that it gets there too.

#include "sdk/NetworkStack.h"
#include "sdk/Win32.h"

#include <string>

using namespace NINET;

namespace {

std::string Variable(const char* name)
{
    char value[256];
    return {value, GetEnvironmentVariableA(name, value, sizeof value)};
}

Result Call(const std::string& name)
{
    SetEnvironmentVariableA("FAKE_CALLS", (Variable("FAKE_CALLS") + name + ";").c_str());
    return Variable("FAKE_FAILING") == name ? Result::Failed : Result::Ok;
}

struct KFakeApi final : IApi {
    Result Initialize() override { return Call("Initialize"); }
    Result Start() override { return Call("Start"); }
    Result Stop() override { return Call("Stop"); }
    Result Uninitialize() override { return Call("Uninitialize"); }
    Result CreateStack(IStack**) override { return Call("CreateStack"); }
    Result ReleaseStack(IStack*) override { return Call("ReleaseStack"); }
    Result CreateDhcpClient(IStack*, IDhcpClient**) override { return Result::Failed; }
    Result ReleaseDhcpClient(IDhcpClient*) override { return Result::Failed; }
} gApi;

} // namespace

int32_t NINET::DllGetApiVersion(uint32_t* major, uint32_t* minor, uint32_t* interfaceRevision)
{
    const int digits = std::stoi(Variable("FAKE_VERSION"));
    *major = digits / 100;
    *minor = digits / 10 % 10;
    *interfaceRevision = digits % 10;
    return S_OK;
}

int32_t NINET::DllCreateApi(IApi** api)
{
    *api = &gApi;
    return Call("Create") == Result::Ok ? S_OK : E_FAIL;
}

int32_t NINET::DllReleaseApi(IApi*)
{
    Call("Release");
    return S_OK;
}
