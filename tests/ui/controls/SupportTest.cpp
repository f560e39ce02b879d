#include "tests/ui/support/Leaks.h"
#include "tests/ui/support/TestWindow.h"
#include "ui/support/Dpi.h"
#include "ui/support/HookWnd.h"
#include "ui/support/MemoryDC.h"
#include "ui/support/TextFont.h"
#include "ui/support/ThemeApi.h"

#include <optional>

namespace {

/// Writes its name into a log when WM_APP passes.
struct KLoggingHook : CHookWnd {
    KLoggingHook(KWindow& window, char name, std::string& log) : name(name), log(log) { HookWindow(window); }

    LRESULT WindowProc(const KMessage& message) override
    {
        if (message.id == WM_APP)
            log += name;
        return Default();
    }

    char name;
    std::string& log;
};

TEST(HookWnd, RunsTheLatestHookFirstAndEndsInAnyOrder)
{
    KTestWindow window;
    const LONG_PTR procedure = GetWindowLongPtrA(window, GWLP_WNDPROC);
    std::string log;
    std::optional<KLoggingHook> hooks[3];
    for (const int index : {0, 1, 2})
        hooks[index].emplace(window, 'a' + index, log);

    for (const int ending : {1, 2, 0}) {
        window.Send(WM_APP);
        log += ' ';
        hooks[ending].reset();
    }
    EXPECT_EQ(log, "cba ca a ");
    EXPECT_EQ(window.Received(WM_APP).size(), 3U);
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), procedure);
    EXPECT_EQ(GetPropA(window, "HookWnd_P"), nullptr);
}

TEST(HookWnd, EndsWithItsWindow)
{
    KTestWindow window;
    std::string log;
    KLoggingHook hook(window, 'a', log);
    window.Destroy();
    EXPECT_EQ(window.Received(WM_NCDESTROY).size(), 1U);
    hook.HookWindow(window);
    EXPECT_EQ(hook.GetHookedWindow(), nullptr);
}

TEST(ThemeApi, FailsWithoutTheLibraryOrItsFunctions)
{
    for (const char* library : {"no-such-library.dll", "kernel32.dll"}) {
        KThemeApi api(library);
        EXPECT_FALSE(api.IsThemeActive());
        EXPECT_EQ(api.OpenThemeData(nullptr, L"BUTTON"), nullptr);
        EXPECT_EQ(api.CloseThemeData(nullptr), E_FAIL);
        EXPECT_EQ(api.DrawThemeBackground(nullptr, nullptr, 1, 1, {}), E_FAIL);
        EXPECT_EQ(api.GetGripperSize(nullptr, nullptr), std::nullopt);
    }
}

/// Skipped but in the second run of this program, which has a screen of 144 dpi.
TEST(Dpi, ScalesSizesByTheScreensResolutionAndTruncatesTowardZero)
{
    constexpr int kHighResolution = 144;
    if (GetDeviceCaps(KClientDC(nullptr), LOGPIXELSY) != kHighResolution)
        GTEST_SKIP() << "for a screen of " << kHighResolution << " dpi";
    const std::pair<int, int> cases[] = {{16, 24}, {9, 13}, {-12, -18}, {-3, -4}, {1, 1}, {0, 0}};
    for (const auto& [pixels, scaled] : cases) {
        EXPECT_EQ(ScaleX(pixels), scaled) << pixels;
        EXPECT_EQ(ScaleY(pixels), scaled) << pixels;
    }
    EXPECT_EQ(DescribeFont(MakeTextFont("Courier New")).lfHeight, -18);
}

TEST(MemoryDC, DrawsInTheTargetsCoordinatesAndLeaksNothing)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr KRect kArea(50, 60, 70, 80);
    const KTestWindow window;
    EXPECT_TRUE(LeaksNothing([&] {
        const KClientDC target(window);
        KMemoryDC surface;
        surface.Begin(target, {0, 0, 5, 5});
        surface.Begin(target, kArea);
        surface.Fill({69, 79, 100, 100}, kRed);
        surface.End(target, kArea);
    }));
    EXPECT_EQ(PixelAt(window, {69, 79}), kRed);
    EXPECT_NE(PixelAt(window, {68, 78}), kRed);
    EXPECT_NE(PixelAt(window, {70, 80}), kRed);
}

} // namespace
