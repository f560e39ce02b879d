// Lays out, inspects, formats and completes any bytes on both link types.

#include "tests/host/packetlib/support/Samples.h"

#include <cstdio>
#include <cstdlib>
#include <set>

using namespace NIPB;

namespace {

void Expect(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "expected: %s\n", what);
        std::abort();
    }
}

/// Tells whether the layer has a warning.
bool CheckLayer(const KTestPacket& packet, const LayerListEntry& entry, size_t bitCount)
{
    bool warned = false;
    std::set<Token> tokens;
    for (const InspectedField& field : packet.Inspect(entry.token)) {
        Expect(field.info.bitOffset >= entry.bitOffset && field.info.bitOffset + field.info.bitLength <= bitCount,
               "a field lies between its layer's start and the packet's end");
        Expect(tokens.insert(field.info.token).second, "no token comes twice");
        warned = warned || !field.warning.empty();
    }
    return warned;
}

void Check(Token link, std::span<const uint8_t> bytes)
{
    // With no spare capacity, the sanitizer sees any read past the length.
    KTestPacket packet(link, bytes, static_cast<uint32_t>(bytes.size()));
    const LayerList list = packet.Parse();
    size_t end = 0;
    bool warned = false;
    for (const LayerListEntry& entry : list.Entries()) {
        Expect(entry.bitOffset == end && entry.bitLength != 0, "each header starts where the one before ends");
        end += entry.bitLength;
        warned = CheckLayer(packet, entry, bytes.size() * 8) || warned;
    }
    Expect(warned || !list.IsMalformed(), "a malformed packet has a warning");
    NPacketLib::Summarize(link, bytes);

    const Bytes original(bytes.begin(), bytes.end());
    Expect(packet.GetBytes() == original, "looking changes no byte");
    if (NPacketLib::PacketLibrary().CompletePacket(packet.Get(), 0) != Result::Ok)
        Expect(packet.GetBytes() == original, "a failure changes no byte");
}

/// A sample packet that the first byte picks, with the other bytes mixed into its end. This reaches every protocol at
/// once, which plain bytes take a while to.
void CheckVariedSample(std::span<const uint8_t> input)
{
    static const std::vector<Bytes> built = [] {
        std::vector<Bytes> frames;
        for (const Sample& sample : Samples())
            frames.push_back(sample.Build().GetBytes());
        return frames;
    }();

    const size_t index = input[0] % built.size();
    Bytes frame = built[index];
    for (size_t i = 1; i < std::min(input.size(), frame.size()); ++i)
        frame[frame.size() - i] ^= input[i];
    Check(Samples()[index].Link(), frame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size != 0) {
        Check(NToken::kEthernet, {data, size});
        Check(NToken::kWlan, {data, size});
        CheckVariedSample({data, size});
    }
    return 0;
}
