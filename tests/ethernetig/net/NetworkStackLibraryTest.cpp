#include "ethernetig/net/NetworkStackLibrary.h"

#include <gtest/gtest.h>

TEST(NetworkStackLibrary, UndoesWhatItHasDoneWhenAStepFails)
{
    const struct {
        const char* version;
        const char* failing;
        const char* calls;
    } cases[] = {
        {"112", "", ""},
        {"211", "", ""},
        {"171", "Create", "Create;"},
        {"171", "Initialize", "Create;Initialize;Release;"},
        {"171", "Start", "Create;Initialize;Start;Uninitialize;Release;"},
        {"171", "CreateStack", "Create;Initialize;Start;CreateStack;Stop;Uninitialize;Release;"},
    };
    for (const auto& [version, failing, expected] : cases) {
        SetEnvironmentVariableA("FAKE_VERSION", version);
        SetEnvironmentVariableA("FAKE_FAILING", failing);
        SetEnvironmentVariableA("FAKE_CALLS", nullptr);
        EXPECT_EQ(NEthernetIG::KNetworkStackLibrary::Instance().AcquireStack(), nullptr);
        EXPECT_EQ(GetModuleHandleA(NINET::kLibraryName), nullptr);

        char calls[256] = "";
        GetEnvironmentVariableA("FAKE_CALLS", calls, sizeof calls);
        EXPECT_STREQ(calls, expected) << version;
    }
}
