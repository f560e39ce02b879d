// From the Enter that commits a field to panes that are painted again, however many frames the list has.

#include "bench/support/Report.h"
#include "tests/packetbuilder/gui/support/BuilderWindow.h"

#include <stdexcept>

namespace {

constexpr int kEdits = 51;
constexpr size_t kTimeToLiveByte = 22;

double EditingTime(size_t frames)
{
    KBuilderWindow window;
    while (window.Block().GetFrames().Count() < frames - 1)
        window.Block().CreateFrameFromTemplate(ProtocolId::Udp);
    window.Block().ReevaluateFrames();
    window.Command(IDM_ADD_UDP);
    window.SelectField(ProtocolId::IPv4, "Time to Live");

    std::vector<double> times;
    for (int value = 0; value < kEdits; ++value) {
        PressKey(VK_F2);
        Type(std::to_string(value));
        // This returns when no message is left, WM_PAINT included.
        times.push_back(MedianMilliseconds(1, [] { PressKey(VK_RETURN); }));
        if (window.Frame(frames - 1).GetByte(kTimeToLiveByte) != value)
            throw std::runtime_error("the edit didn't reach the frame");
    }
    std::ranges::sort(times);
    std::printf("  editing with %u frames: %.2f ms\n", static_cast<unsigned>(frames), times[kEdits / 2]);
    return times[kEdits / 2];
}

} // namespace

int main()
{
    const double few = EditingTime(10);
    const double many = EditingTime(1'000);
    KReport report;
    report.AtMost("field edit to repainted panes with 1,000 frames, relative to 10", many / few, 2);
    report.AtMost("field edit to repainted panes with 1,000 frames, in ms", many, 16);
    return report.ExitCode();
}
