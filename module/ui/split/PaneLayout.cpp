/*
 * Computes where the panes of a split view and their bars lie along one axis. Arrange first gives
 * the fixed panes their minimum and shares out the rest, then raises panes that came out too
 * small, and finally turns sizes into positions. Ordinary panes share what fixed and reserve panes
 * leave; reserves fill the space when no ordinary pane is expanded. The shares follow ratios,
 * which are taken anew from the sizes when a pane is expanded or a bar dragged, so that a new
 * length keeps the proportions.
 */
#include "ui/split/PaneLayout.h"

#include <algorithm>
#include <cstdlib>

namespace {

using KPane = KPaneLayout::KPane;

constexpr int kPerMille = 1000;
/// No window is larger.
constexpr int kMaxSize = 32767;

/// A ratio is seldom exact as a float, which must not cost a pixel at every arrangement.
int Truncate(double value)
{
    // A share of 119.9995 becomes 120, while 119.9 is still cut to 119.
    constexpr double kRoundingError = 0.002;
    return static_cast<int>(value + kRoundingError);
}

bool IsResizable(const KPane& pane)
{
    return pane.expanded && !pane.options.fixed;
}

bool IsExpandedOrdinary(const KPane& pane)
{
    return pane.expanded && pane.options.IsOrdinary();
}

bool IsExpandedReserve(const KPane& pane)
{
    return IsResizable(pane) && pane.options.reserve;
}

int Spare(const KPane& pane)
{
    // 0 for a pane below its minimum, so nobody takes from it.
    return std::max(pane.size - pane.minimum, 0);
}

int TotalSize(const std::vector<KPane>& panes, bool (*counts)(const KPane&))
{
    int total = 0;
    for (const KPane& pane : panes)
        total += counts(pane) ? pane.size : 0;
    return total;
}

/// Shares by ratio, or evenly when none of the takers has one.
void Share(std::vector<KPane>& panes, int space, bool (*takesPart)(const KPane&))
{
    // The ratios are scaled by the sum of those taking part: 300 pixels for 0.5 and 0.25 make 200
    // and 100. Without any takers neither division is reached.
    double ratios = 0;
    for (const KPane& pane : panes)
        ratios += takesPart(pane) ? pane.ratio : 0;
    const auto takers = static_cast<int>(std::ranges::count_if(panes, takesPart));
    for (KPane& pane : panes) {
        if (takesPart(pane))
            pane.size = ratios > 0 ? Truncate(space / ratios * pane.ratio) : space / takers;
    }
}

} // namespace

void KPaneLayout::SetPane(size_t position, KPaneOptions options, int size, int minimum)
{
    mPanes.resize(std::max(mPanes.size(), position + 1));
    mPanes[position] = {.options = options, .minimum = minimum, .size = size, .window = {0, size}};
    if (position > 0)
        ComputeRatios();
}

void KPaneLayout::Arrange(int length)
{
    mLength = length;
    ComputeSizes();
    Place();
}

void KPaneLayout::SetExpanded(size_t pane, bool expanded)
{
    // Asked before the flag changes. As long as no ordinary pane was expanded, the reserves filled
    // all the space and would leave nothing for the new pane. They go back to their ratio: 0.25 of
    // 400 makes 100.
    const bool takesSpaceFromReserves = expanded && !mPanes[pane].options.reserve && !AnyOrdinaryExpanded();
    mPanes[pane].expanded = expanded;
    if (takesSpaceFromReserves) {
        for (KPane& reserve : mPanes) {
            if (IsExpandedReserve(reserve))
                reserve.size = Truncate(Space() * static_cast<double>(reserve.ratio));
        }
        EnforceMinimums();
    }
    Arrange(mLength);
    // Collapsing leaves the ratios alone, so the pane can later return with its old share.
    if (expanded)
        ComputeRatios();
}

void KPaneLayout::DragBar(size_t pane, int from, int to, int reach)
{
    // A drag counts if it starts within reach of the bar's centre or passes over it. With the
    // centre at 103 and a reach of 5, a move from 96 to 104 counts, one from 96 to 100 doesn't.
    const int centre = mPanes[pane].bar.start + mPanes[pane].bar.length / 2;
    const bool crossesCentre = std::min(from, to) <= centre && centre <= std::max(from, to);
    if (!CanDragBar(pane) || (std::abs(from - centre) > reach && !crossesCentre))
        return;
    // Fixed and collapsed panes next to the bar are passed over; the nearest resizable pane on
    // each side changes instead.
    const auto before = FindResizable(pane - 1, -1);
    const auto after = FindResizable(pane, +1);
    if (!before || !after)
        return;

    // The user drags what is shown, and a reserve pane may be shown smaller than it is.
    for (KPane& each : mPanes)
        each.size = each.expanded ? each.window.length : each.size;
    // Neither pane gets below its minimum, and their sum stays the same. Sizes of 200 and 100 with
    // minimums of 50 allow -150 to 50, so a drag by 80 moves the bar by 50.
    const int delta = std::clamp(to - from, -Spare(mPanes[*before]), Spare(mPanes[*after]));
    mPanes[*before].size += delta;
    mPanes[*after].size -= delta;
    // Must come before Arrange, which sizes the ordinary panes by ratio and would otherwise undo
    // the drag.
    ComputeRatios();
    Arrange(mLength);
}

KPaneLayout::KState KPaneLayout::State(size_t pane) const
{
    // Truncate's tolerance matters here: 290 per mille, restored as a float, lies slightly below
    // 0.29 and would come back as 289.
    return {mPanes[pane].expanded, mPanes[pane].size, Truncate(static_cast<double>(mPanes[pane].ratio) * kPerMille)};
}

void KPaneLayout::Restore(size_t pane, const KState& state)
{
    KPane& restored = mPanes[pane];
    // Without a button the user could never get a collapsed pane back.
    if (restored.options.button || state.expanded)
        restored.expanded = state.expanded;
    // Only stored here; the next Arrange puts it into effect and raises a size below the minimum.
    restored.size = std::clamp(state.size, 0, kMaxSize);
    restored.ratio = static_cast<float>(std::clamp(state.ratioPerMille, 0, kPerMille)) / kPerMille;
}

int KPaneLayout::BarSize(size_t pane) const
{
    if (mPanes[pane].options.HasCaption())
        return mCaptionSize;
    // The first pane has no bar before it, unless it has a caption.
    return pane > 0 ? mBarSize : 0;
}

/// What the bars and the fixed panes leave for the others.
int KPaneLayout::Space() const
{
    // A length of 500 with two bars of 6 and an expanded fixed pane of 100 leaves 388. Bars of
    // collapsed panes count as well.
    int space = mLength;
    for (size_t i = 0; i < mPanes.size(); ++i)
        space -= BarSize(i) + (mPanes[i].expanded && mPanes[i].options.fixed ? mPanes[i].minimum : 0);
    return std::max(space, 0);
}

bool KPaneLayout::AnyOrdinaryExpanded() const
{
    return std::ranges::any_of(mPanes, IsExpandedOrdinary);
}

std::optional<size_t> KPaneLayout::FindResizable(size_t start, int step) const
{
    // The index is signed so that a walk to the left can end below 0. DragBar's `pane - 1` for
    // pane 0 arrives here as -1 and finds nothing.
    for (int i = static_cast<int>(start); i >= 0 && i < std::ssize(mPanes); i += step) {
        if (IsResizable(mPanes[i]))
            return i;
    }
    return std::nullopt;
}

void KPaneLayout::ComputeSizes()
{
    for (KPane& pane : mPanes) {
        if (pane.options.fixed)
            pane.size = pane.minimum;
    }
    // Reserves keep their size while an ordinary pane is expanded: of 500 pixels, a reserve of 120
    // leaves 380 to share.
    if (AnyOrdinaryExpanded())
        Share(mPanes, std::max(Space() - TotalSize(mPanes, IsExpandedReserve), 0), IsExpandedOrdinary);
    else
        Share(mPanes, Space(), IsExpandedReserve);
    EnforceMinimums();
}

/// Raises the panes that are too small, at the cost of the ordinary panes that have something to spare.
void KPaneLayout::EnforceMinimums()
{
    int deficit = 0;
    int shares = 0;
    for (KPane& pane : mPanes) {
        if (pane.options.IsOrdinary())
            ++shares;
        if (pane.size < pane.minimum) {
            deficit += pane.minimum - pane.size;
            pane.size = pane.minimum;
            --shares;
        }
    }

    const auto canGive = [&](const KPane& pane) {
        // The test of `shares` also keeps the division below from dividing by zero.
        return deficit > 0 && shares > 0 && IsExpandedOrdinary(pane) && Spare(pane) > 0;
    };
    while (std::ranges::any_of(mPanes, canGive)) {
        for (KPane& pane : mPanes) {
            if (!canGive(pane))
                continue;
            // With a deficit of 30 and two givers that can spare 10 and 50, the first gives
            // min(15, 10) = 10 and the second the remaining 20. `shares` falls with each giver,
            // even one that gives 0, so the loop ends.
            const int given = std::min(deficit / shares--, Spare(pane));
            pane.size -= given;
            deficit -= given;
        }
    }
}

void KPaneLayout::Place()
{
    // A reserve pane that would push the others out of the view is shown smaller. It keeps its size for the time
    // when the view has grown again.
    int excess = std::max(TotalSize(mPanes, IsResizable) - Space(), 0);
    int position = 0;
    for (size_t i = 0; i < mPanes.size(); ++i) {
        KPane& pane = mPanes[i];
        pane.bar = {position, BarSize(i)};
        position = pane.bar.End();
        // A collapsed pane still gets its bar, but its window stays as it was and takes no space.
        if (!pane.expanded)
            continue;
        // With an excess of 150, a reserve of 200 with a minimum of 80 is cut by 120, and the
        // other 30 are left to the next reserve.
        const int cut = IsExpandedReserve(pane) ? std::min(excess, Spare(pane)) : 0;
        excess -= cut;
        pane.window = {position, pane.size - cut};
        position = pane.window.End();
    }
}

void KPaneLayout::ComputeRatios()
{
    // Collapsed panes count too, so the expanded ones may add up to less than 1; Share makes up
    // for that. Sizes of 300 and 100 give 0.75 and 0.25. If all weights are 0, so are the ratios,
    // and Share divides evenly.
    const auto weight = [](const KPane& pane) { return pane.options.fixed ? 0 : std::max(pane.size, pane.minimum); };
    int total = 0;
    for (const KPane& pane : mPanes)
        total += weight(pane);
    for (KPane& pane : mPanes)
        pane.ratio = total > 0 ? static_cast<float>(weight(pane)) / static_cast<float>(total) : 0;
}
