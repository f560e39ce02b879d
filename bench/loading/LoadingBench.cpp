// Loading a packet builder must cost no more for each frame when there are many of them.

#include "bench/support/Report.h"
#include "tests/support/TestHost.h"

#include <cmath>

namespace {

constexpr size_t kRounds = 9;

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
double LoadingTime(KTestHost& host, const NHost::KConfiguration& configuration)
{
    return MedianMilliseconds(1, [&] {
        host.Setup().Load(configuration);
        host.Setup().Clear();
    });
}

} // namespace

int main()
{
    KTestHost host;
    const NHost::KConfiguration few = BuilderWith(1'000);
    const NHost::KConfiguration many = BuilderWith(10'000);

    // In turns, and the best of each, so that other load on the machine doesn't fall on one side.
    double fewTime = INFINITY;
    double manyTime = INFINITY;
    for (size_t round = 0; round < kRounds; ++round) {
        fewTime = std::min(fewTime, LoadingTime(host, few));
        manyTime = std::min(manyTime, LoadingTime(host, many));
    }

    KReport report;
    report.AtMost("loading 10,000 frames, relative to 1,000", manyTime / fewTime, 12);
    std::printf("  %.0f ms and %.0f ms\n", manyTime, fewTime);
    return report.ExitCode();
}
