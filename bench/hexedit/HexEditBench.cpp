// What it costs to paint a hex editor that holds the largest payload, against one that is just full.

#include "bench/support/Report.h"
#include "ui/hexedit/HexEditCtrl.h"

#include <numeric>

namespace {

constexpr KRect kWindow(0, 0, 800, 600);
constexpr size_t kLargestPayload = 65535;
constexpr size_t kRounds = 9;
constexpr size_t kRuns = 25;

class KSample : KHexEditCtrl::KIDataSource {
public:
    explicit KSample(HWND parent)
    {
        mEdit.Create(parent, kWindow, 1);
        mEdit.SetDataSource(this);
        mEdit.SetSizeLimit(kLargestPayload);
        mEdit.SetBytesPerLine(16);
    }

    size_t Screenful() const
    {
        return (mEdit.ClientRect().Height() / mEdit.GetCharSize().cy + 1) * mEdit.GetBytesPerLine();
    }

    /// With the middle of the bytes in sight.
    double PaintMilliseconds(size_t size)
    {
        mSize = size;
        mEdit.ReloadData();
        mEdit.SetSelection(size / 2, size / 2);
        return MedianMilliseconds(kRuns, [&] {
            mEdit.Invalidate();
            mEdit.Update();
        });
    }

private:
    KRef<KOMData> GetData(KHexEditCtrl&) override
    {
        const auto data = MakeRef<KOMData>(mSize);
        std::iota(data->GetBytes().begin(), data->GetBytes().end(), 0);
        return data;
    }

    KHexEditCtrl mEdit;
    size_t mSize = 0;
};

} // namespace

int main()
{
    KWindow frame;
    frame.Create({.rect = kWindow, .style = WS_POPUP | WS_VISIBLE});
    KSample sample(frame);

    // In turns, so that a change in the machine's load meets both alike.
    std::vector<double> ratios(kRounds);
    for (double& ratio : ratios)
        ratio = sample.PaintMilliseconds(kLargestPayload) / sample.PaintMilliseconds(sample.Screenful());
    std::ranges::sort(ratios);

    KReport report;
    report.AtMost("hex editor, painting 65535 bytes / one screenful", ratios[kRounds / 2], 1.5);
    return report.ExitCode();
}
