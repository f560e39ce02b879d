// Loading a packet builder must cost no more for each frame when there are many of them.

#include "bench/support/Report.h"
#include "tests/support/TestHost.h"

namespace {

constexpr size_t kRuns = 5;

NHost::KConfiguration BuilderWith(size_t frames)
{
    const NHost::KRecord udpFrame{"Lumbra.KPersistentFrameWrapper",
                                  {{"RawFrameLength", "60"},
                                   {"RawFrameData", "ff-ff-ff-ff-ff-ff- 2- 0- 0- 0- 0- 0- 8- 0-"
                                                    "45- 0- 0-2e- 0- 0-40- 0-40-11-b9-6b-c0-a8- 0- 1-c0-a8- 0- 2-"
                                                    " 4-d2- 0-50- 0-1a-79-44-"},
                                   {"PDBData", "3 0 1651797619 1 3 1 1651797619 1 "}}};
    return {{}, {{{}, {"Lumbra.PacketBuilder", {}, std::vector(frames, udpFrame)}}}};
}

/// Through the real DLL: reading the records, laying every frame out, and removing the block again.
double LoadingTime(KTestHost& host, size_t frames)
{
    const NHost::KConfiguration configuration = BuilderWith(frames);
    const double time = MedianMilliseconds(kRuns, [&] {
        host.Setup().Load(configuration);
        host.Setup().Clear();
    });
    std::printf("  loading %u frames: %.0f ms\n", static_cast<unsigned>(frames), time);
    return time;
}

} // namespace

int main()
{
    KTestHost host;
    const double few = LoadingTime(host, 1'000);
    const double many = LoadingTime(host, 10'000);
    KReport report;
    report.AtMost("loading 10,000 frames, relative to 1,000", many / few, 12);
    return report.ExitCode();
}
