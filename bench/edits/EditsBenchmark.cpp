// What the frames' records of their last edits take of the heap. Frames are edited as a user would edit them, and the
// heap that they take then is set against what the same frames take unedited: with so many frames that the bound on
// all edits together holds the records in, and with so few that it doesn't.

#include "bench/support/Report.h"
#include "host/packetlib/PacketLibrary.h"
#include "packetbuilder/frames/FrameEdits.h"
#include "packetbuilder/protocols/ProtocolEngine.h"
#include "packetbuilder/protocols/base/GenericProtocolManager.h"
#include "packetbuilder/protocols/fields/EntryDescData.h"
#include "packetbuilder/protocols/layers/ProtocolIPv4.h"
#include "packetbuilder/protocols/layers/TransportProtocols.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Frames = std::vector<KRef<KFrameData>>;

constexpr size_t kManyFrames = 10'000;
constexpr size_t kFewFrames = 1'000;
constexpr double kMiB = 1 << 20;
// What the records' accounting leaves out: the allocator's headers, the ledger's nodes, the states' own blocks.
constexpr double kOverhead = 0.125;

/// An engine with the real packet library, as a block without a window has one.
struct KBench : KIProtocolContext {
    KPacketBuilderSettings& GetSettings() override { return settings; }
    NIPB::IPacketLibrary* GetPacketLibrary() override { return &NPacketLib::PacketLibrary(); }
    NIPB::IProtocolConstants* GetProtocolConstants() override { return &NPacketLib::ProtocolConstants(); }
    bool IsSimulationHost() override { return false; }

    KPacketBuilderSettings settings;
    KProtocolEngine engine{*this};
};

/// One field write of a frame's edits, with a value that depends on the frame.
struct Write {
    ProtocolId layer;
    FieldId field;
    uint64_t (*value)(size_t frame);
};

/// What a user might do to a DHCP request: ten writes, none of the field that the write before it wrote, so that
/// each is an edit of its own.
std::vector<Write> UserWrites(KBench& bench, const Bytes& packet)
{
    KFrameData frame;
    frame.SetRawBytes(packet);
    bench.engine.Parse(&frame);
    KProtocol& dhcp = *bench.engine.FindLayer(ProtocolId::Dhcp);
    const auto named = [&](std::string_view name) {
        for (size_t ordinal = 0; ordinal < dhcp.GetFieldCount(); ++ordinal) {
            const FieldId id = dhcp.GetFieldId(ordinal);
            if (std::string_view(dhcp.CreateEntryDescriptor(id)->GetName().c_str()) == name)
                return id;
        }
        std::fprintf(stderr, "DHCP has no field \"%.*s\"\n", static_cast<int>(name.size()), name.data());
        std::exit(2);
    };
    const FieldId transaction = named("Transaction ID");
    const FieldId elapsed = named("Time Elapsed");
    const FieldId hops = named("Hops");
    const FieldId flags = named("Flags");
    bench.engine.Parse(nullptr);

    using Id = ProtocolId;
    using IPv4 = KProtocolIPv4;
    return {
        {Id::IPv4, IPv4::kTimeToLive, [](size_t i) -> uint64_t { return 32 + i % 16; }},
        {Id::Udp, KProtocolUDP::kSourcePort, [](size_t i) -> uint64_t { return 40'000 + i % 1'000; }},
        {Id::Dhcp, transaction, [](size_t i) -> uint64_t { return 0x1000'0000 + i; }},
        {Id::IPv4, IPv4::kIdentification, [](size_t i) -> uint64_t { return 1 + i % 60'000; }},
        {Id::Dhcp, elapsed, [](size_t i) -> uint64_t { return 1 + i % 100; }},
        {Id::Dhcp, hops, [](size_t i) -> uint64_t { return 1 + i % 4; }},
        {Id::IPv4, IPv4::kDsField, [](size_t i) -> uint64_t { return 0x20 + i % 8 * 4; }},
        {Id::Dhcp, flags, [](size_t) -> uint64_t { return 0x8000; }},
        {Id::IPv4, IPv4::kTimeToLive, [](size_t i) -> uint64_t { return 200 - i % 16; }},
        {Id::Dhcp, transaction, [](size_t i) -> uint64_t { return 0x2000'0000 + i; }},
    };
}

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// Frames of the packet, each laid out by the engine and, with writes, edited.
Frames MakeFrames(KBench& bench, const Bytes& packet, size_t count, const std::vector<Write>& writes)
{
    Frames frames;
    frames.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        KRef<KFrameData> frame = MakeRef<KFrameData>();
        frame->SetRawBytes(packet);
        bench.engine.Parse(frame.Get());
        for (const Write& write : writes) {
            KOMNumber value(write.value(i));
            if (!bench.engine.FindLayer(write.layer)->WriteField(write.field, value)) {
                std::fprintf(stderr, "a write of layer %d, field %u failed\n", static_cast<int>(write.layer),
                             write.field);
                std::exit(2);
            }
            bench.engine.Recalculate();
        }
        frames.push_back(std::move(frame));
    }
    bench.engine.Parse(nullptr);
    return frames;
}

struct Figures {
    /// What the records take of the heap, beyond the same frames unedited.
    double heap;
    size_t accounted;
    size_t records;
};

Figures Measure(KBench& bench, const Bytes& packet, size_t count, const std::vector<Write>& writes)
{
    size_t start = HeapInUse();
    size_t unedited = 0;
    {
        const Frames frames = MakeFrames(bench, packet, count, {});
        unedited = HeapInUse() - start;
    }
    start = HeapInUse();
    Frames frames = MakeFrames(bench, packet, count, writes);
    const size_t edited = HeapInUse() - start;

    Figures figures{static_cast<double>(edited) - static_cast<double>(unedited), KFrameEdits::GetTotalSize(), 0};
    for (const KRef<KFrameData>& frame : frames)
        figures.records += frame->GetEdits().GetCount();
    return figures;
}

} // namespace

int main()
{
    KBench bench;
    KFrameData scratch;
    KGenericProtocolManager(bench, ProtocolId::Dhcp).CreateDefaultPacket(scratch);
    const Bytes packet(scratch.GetRawBytes().begin(), scratch.GetRawBytes().end());
    const std::vector<Write> writes = UserWrites(bench, packet);
    // Whatever the engine and the allocator make once is made before the heap is measured.
    MakeFrames(bench, packet, 1, writes);

    KReport report;
    const Figures many = Measure(bench, packet, kManyFrames, writes);
    std::printf("  %zu frames edited %zu times: %zu records, %.2f MiB of heap, %.2f MiB accounted\n", kManyFrames,
                writes.size(), many.records, many.heap / kMiB, many.accounted / kMiB);
    report.AtMost("edit records of 10000 frames in MiB of heap", many.heap / kMiB,
                  KFrameEdits::kMaxSize / kMiB * (1 + kOverhead));
    report.AtMost("their accounted size in MiB", many.accounted / kMiB, KFrameEdits::kMaxSize / kMiB);

    const Figures few = Measure(bench, packet, kFewFrames, writes);
    std::printf("  %zu frames edited %zu times: %zu records, %.2f MiB of heap, %.2f MiB accounted; "
                "%.0f bytes of heap and %.0f accounted a record\n",
                kFewFrames, writes.size(), few.records, few.heap / kMiB, few.accounted / kMiB,
                few.heap / static_cast<double>(few.records),
                static_cast<double>(few.accounted) / static_cast<double>(few.records));
    report.AtMost("edit records of 1000 frames against their accounted size", few.heap / few.accounted, 1 + kOverhead);
    // Below the bound every frame keeps as many as it may.
    report.AtLeast("edit records kept by each of 1000 frames", static_cast<double>(few.records) / kFewFrames,
                   KFrameEdits::kMaxPerFrame);
    return report.ExitCode();
}
