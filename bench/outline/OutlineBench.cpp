// What an outline's size costs: nothing when it paints, and no more than its share when it reloads.

#include "bench/support/Report.h"
#include "tests/ui/outline/support/SampleOutline.h"

namespace {

constexpr KRect kArea(0, 0, 600, 500);
constexpr int kScreenful = 40;
constexpr int kManyRows = 10'000;
constexpr int kRowsPerBranch = 10;
constexpr int kRounds = 15;

class KFilledOutline : public KSampleOutline {
public:
    explicit KFilledOutline(int rows)
    {
        for (int row = 0; row < rows; ++row) {
            KSampleItem& parent = row % kRowsPerBranch ? *root.children.back() : root;
            parent.Add(FormatText("Row %05d", row).c_str(), "0x0800");
        }
        mFrame.Create({.rect = kArea, .style = WS_POPUP});
        Create({.parent = mFrame, .rect = kArea});
        AddControlColumns();
        view.LoadExpandGlyphs();
        view.ReloadData();
        view.SelectRow(rows - 1, false, true);
    }

    double PaintTime()
    {
        mFrame.Show();
        const double time = MedianMilliseconds(9, [&] {
            view.Invalidate();
            view.Update();
        });
        mFrame.Show(false);
        return time;
    }

    double ReloadTime()
    {
        return MedianMilliseconds(3, [&] { view.ReloadData(); });
    }

private:
    KWindow mFrame;
};

/// The two take turns, so that a change in the machine's load meets both.
double MedianRatio(KFilledOutline& measured, KFilledOutline& reference, double (KFilledOutline::*time)())
{
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round)
        ratios.push_back((measured.*time)() / (reference.*time)());
    std::ranges::sort(ratios);
    return ratios[kRounds / 2];
}

} // namespace

int main()
{
    KFilledOutline screenful(kScreenful);
    KFilledOutline tenth(kManyRows / 10);
    KFilledOutline many(kManyRows);

    KReport report;
    report.AtMost("outline: painting 10,000 rows against one screenful",
                  MedianRatio(many, screenful, &KFilledOutline::PaintTime), 1.5);
    report.AtMost("outline: reloading a row of 10,000 against a row of 1,000",
                  MedianRatio(many, tenth, &KFilledOutline::ReloadTime) / 10, 1.5);
    return report.ExitCode();
}
