// What an edit in the field outline costs before anything is painted: one field is written, and the frame laid out.

#include "bench/support/Report.h"
#include "packetbuilder/protocols/layers/ProtocolIPv4.h"
#include "tests/packetbuilder/protocols/support/Workbench.h"

namespace {

constexpr size_t kRuns = 2001;
constexpr double kAimMilliseconds = 0.2;

struct Case {
    const char* what;
    ProtocolId innermost;
    int32_t frameLength;
};

constexpr Case kCases[] = {
    {"field write and layout in ms, 60 bytes of UDP", ProtocolId::Udp, 60},
    {"field write and layout in ms, 1514 bytes of TCP", ProtocolId::Tcp, 1514},
    {"field write and layout in ms, 1514 bytes of DoIP", ProtocolId::DoIp, 1514},
    {"field write and layout in ms, 282 bytes of DHCP", ProtocolId::Dhcp, 282},
};

double MeasureEdit(const Case& edited)
{
    KWorkbench bench;
    bench.Load(bench.DefaultPacket(edited.innermost));
    bench.engine.SetFrameLength(edited.frameLength);
    KProtocol& ip = *bench.engine.FindLayer(ProtocolId::IPv4);

    int32_t identification = 0;
    return MedianMilliseconds(kRuns, [&] {
        KOMNumber value(++identification);
        ip.WriteField(KProtocolIPv4::kIdentification, value);
        bench.engine.Recalculate();
    });
}

} // namespace

int main()
{
    KReport report;
    for (const Case& edited : kCases)
        report.AtMost(edited.what, MeasureEdit(edited), kAimMilliseconds);
    return report.ExitCode();
}
