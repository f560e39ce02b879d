#include "tests/ui/support/Leaks.h"

#include "tests/ui/support/Input.h"

namespace {

int CountWindows()
{
    int count = 0;
    const WNDENUMPROC countFamily = [](HWND window, LPARAM total) -> BOOL {
        const WNDENUMPROC countOne = [](HWND, LPARAM sum) -> BOOL { return ++*reinterpret_cast<int*>(sum); };
        EnumChildWindows(window, countOne, total);
        return countOne(window, total);
    };
    EnumThreadWindows(GetCurrentThreadId(), countFamily, reinterpret_cast<LPARAM>(&count));
    return count;
}

/// GetGuiResources answers 0 under Wine. But the low word of a GDI handle is its place in the process's table, and
/// the system accepts that word alone.
int CountGdiObjects()
{
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(count);
    int count = 0;
    for (UINT_PTR place = 1; place <= 0xFFFF; ++place)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(place)) != 0;
    return count;
}

} // namespace

testing::AssertionResult LeaksNothing(const std::function<void()>& round)
{
    constexpr int kRoundsToFillCaches = 3;
    constexpr int kRounds = 20;
    const auto run = [&](int rounds) {
        for (int done = 0; done < rounds; ++done) {
            round();
            PumpMessages();
        }
    };

    run(kRoundsToFillCaches);
    const int windows = CountWindows();
    const int objects = CountGdiObjects();
    run(kRounds);
    const int newWindows = CountWindows() - windows;
    const int newObjects = CountGdiObjects() - objects;
    // The system's own caches may still grow by a few objects; a leak costs at least one in each round.
    if (newWindows == 0 && newObjects < kRounds / 2)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << kRounds << " rounds left " << newWindows << " windows and " << newObjects
                                       << " GDI objects";
}
