// Lays out a mix of frames with the packet library and with libtins, and counts our allocations meanwhile.

#include "bench/support/Report.h"
#include "host/packetlib/PacketLibrary.h"

#include <benchmark/benchmark.h>
#include <tins/ethernetII.h>

#include <cstdlib>
#include <map>
#include <memory>

using namespace NIPB;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kCapacity = 1600;
// Short rounds by turns, so that other load on the machine hits both alike.
constexpr int kRounds = 20;
constexpr double kRoundSeconds = 0.05;

size_t gAllocations = 0;
size_t gLayoutAllocations = 0;

auto MakePacket()
{
    IPacket* packet = nullptr;
    NPacketLib::PacketLibrary().CreatePacket(NToken::kEthernet, 0, kCapacity, &packet);
    const auto release = [](IPacket* owned) { NPacketLib::PacketLibrary().ReleasePacket(owned); };
    return std::unique_ptr<IPacket, decltype(release)>(packet);
}

Bytes DefaultFrame(Token protocol, Token carrier, uint32_t length)
{
    IPacketLibrary& library = NPacketLib::PacketLibrary();
    const auto packet = MakePacket();
    uint8_t* buffer = nullptr;
    if (library.AddLayer(packet.get(), protocol, carrier, nullptr) != Result::Ok ||
        packet->SetLength(length) != Result::Ok || library.CompletePacket(packet.get(), 0) != Result::Ok ||
        packet->GetBuffer(&buffer) != Result::Ok)
        std::abort();
    return {buffer, buffer + length};
}

const std::vector<Bytes>& Frames()
{
    static const std::vector<Bytes> frames = [] {
        using namespace NToken;
        return std::vector<Bytes>{
            DefaultFrame(kEthernet, kNone, 60), DefaultFrame(kArp, kNone, 60),  DefaultFrame(kIPv4, kNone, 60),
            DefaultFrame(kUdp, kIPv4, 60),      DefaultFrame(kUdp, kIPv4, 128), DefaultFrame(kUdp, kIPv6, 128),
            DefaultFrame(kTcp, kIPv4, 60),      DefaultFrame(kTcp, kIPv6, 590),
        };
    }();
    return frames;
}

/// As a caller must: each frame is copied into the packet first.
void Ours(benchmark::State& state)
{
    IPacketLibrary& library = NPacketLib::PacketLibrary();
    const auto packet = MakePacket();
    uint8_t* buffer = nullptr;
    packet->GetBuffer(&buffer);
    const LayerList* list = nullptr;
    packet->GetLayerList(&list);
    const std::vector<Bytes>& frames = Frames();

    for (auto _ : state) {
        const size_t before = gAllocations;
        for (const Bytes& frame : frames) {
            packet->SetLength(static_cast<uint32_t>(frame.size()));
            std::ranges::copy(frame, buffer);
            library.Parse(packet.get(), NToken::kEthernet, 0);
            benchmark::DoNotOptimize(list->count);
        }
        gLayoutAllocations += gAllocations - before;
    }
}

void Libtins(benchmark::State& state)
{
    const std::vector<Bytes>& frames = Frames();
    for (auto _ : state) {
        for (const Bytes& frame : frames) {
            const Tins::EthernetII parsed(frame.data(), static_cast<uint32_t>(frame.size()));
            benchmark::DoNotOptimize(parsed.inner_pdu());
        }
    }
}

/// Keeps each benchmark's best rate, in frames per second.
class KRates final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            double& best = mRates[run.run_name.function_name];
            best = std::max(best, static_cast<double>(run.iterations * Frames().size()) / run.cpu_accumulated_time);
        }
    }

    double Of(const char* name) const { return mRates.at(name); }

private:
    std::map<std::string, double> mRates;
};

} // namespace

BENCHMARK(Ours)->MinTime(kRoundSeconds);
BENCHMARK(Libtins)->MinTime(kRoundSeconds);

void* operator new(size_t size)
{
    ++gAllocations;
    return std::malloc(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    KRates rates;
    for (int round = 0; round < kRounds; ++round)
        benchmark::RunSpecifiedBenchmarks(&rates);

    KReport report;
    report.AtLeast("frames laid out, as a multiple of libtins' rate", rates.Of("Ours") / rates.Of("Libtins"), 1);
    std::printf("  %.1f million frames a second, against %.1f\n", rates.Of("Ours") / 1e6, rates.Of("Libtins") / 1e6);
    report.AtMost("allocations while laying out", static_cast<double>(gLayoutAllocations), 0);
    return report.ExitCode();
}
