/*
 * Checks how a pane layout divides a length among stacked panes and the bars between them, using
 * plain numbers and no windows. Apart from the test with a fixed pane, the tests start from
 * MakeThreePanes, then resize, collapse, drag or restore, and compare the lengths from Shown.
 * Lengths passed to Arrange include the captions, so 36 is added for the two of 18.
 */
#include "ui/split/PaneLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

constexpr int kCaption = 18;
constexpr int kBar = 4;
constexpr int kReach = 5;
constexpr KPaneOptions kCollapsible{.button = true, .title = true};

using KSizes = std::vector<int>;

// Collapsed panes count as 0 whatever length they hold, so an expected 0 means collapsed.
KSizes Shown(const KPaneLayout& layout)
{
    KSizes sizes;
    for (const auto& pane : layout.Panes())
        sizes.push_back(pane.expanded ? pane.window.length : 0);
    return sizes;
}

/// A reserve pane of 200 above ordinary ones of 100 and 300, all with a minimum of 50.
KPaneLayout MakeThreePanes()
{
    KPaneLayout layout(kCaption, kBar);
    layout.SetPane(0, {.reserve = true}, 200, 50);
    layout.SetPane(1, kCollapsible, 100, 50);
    layout.SetPane(2, kCollapsible, 300, 50);
    layout.Arrange(600 + 2 * kCaption);
    return layout;
}

TEST(PaneLayout, OrdinaryPanesFollowTheirRatiosDownToTheirMinimums)
{
    // The reserve pane keeps 200 while the others can shrink. At 360 the remaining 160 would split
    // 1:3 into 40 and 120, but the minimum makes it 50 and 110. At 250 the reserve gives way to
    // 150. The last case shows that squeezing to 0 did not spoil the ratios.
    const std::pair<int, KSizes> cases[] = {
        {1000, {200, 200, 600}}, {360, {200, 50, 110}}, {250, {150, 50, 50}}, {0, {50, 50, 50}}, {600, {200, 100, 300}},
    };
    KPaneLayout layout = MakeThreePanes();
    for (const auto& [space, sizes] : cases) {
        layout.Arrange(space + 2 * kCaption);
        EXPECT_EQ(Shown(layout), sizes) << space;
    }
}

TEST(PaneLayout, PlacesBarsAndKeepsAFixedPaneAtItsMinimum)
{
    KPaneLayout layout(kCaption, kBar);
    layout.SetPane(0, {}, 100, 10);
    layout.SetPane(1, {.fixed = true}, 100, 30);
    layout.SetPane(2, {.title = true}, 100, 10);
    // Neither the restored size and ratio nor the drag may change the fixed pane. Of 252, the bars
    // take 4 + 18 and the pane 30, which leaves 100 for each neighbour.
    layout.Restore(1, {true, 500, 900});
    layout.Arrange(252);
    layout.DragBar(1, 102, 50, kReach);

    std::vector<KPaneSpan> spans;
    for (const auto& pane : layout.Panes())
        spans.insert(spans.end(), {pane.bar, pane.window});
    EXPECT_EQ(spans, (std::vector<KPaneSpan>{{0, 0}, {0, 100}, {100, 4}, {104, 30}, {134, 18}, {152, 100}}));
}

TEST(PaneLayout, TheReservePaneTakesTheSpaceOfCollapsedPanesAndGivesItBack)
{
    KPaneLayout layout = MakeThreePanes();
    layout.SetExpanded(2, false);
    // While one ordinary pane is open, it takes the freed space and the reserve stays at 200. Only
    // with both collapsed does the reserve grow to 600.
    EXPECT_EQ(Shown(layout), (KSizes{200, 400, 0}));
    layout.SetExpanded(1, false);
    EXPECT_EQ(Shown(layout), (KSizes{600, 0, 0}));
    layout.SetExpanded(2, true);
    EXPECT_EQ(Shown(layout), (KSizes{200, 0, 400}));
}

TEST(PaneLayout, ABarStopsAtAMinimumAndWaitsForTheMouse)
{
    struct Move {
        int to;
        KSizes sizes;
    };
    // The second caption's centre is at 327.
    const Move moves[] = {
        {347, {200, 120, 280}}, {100, {200, 50, 350}}, {200, {200, 50, 350}},
        {274, {200, 50, 350}},  {284, {200, 60, 340}}, {900, {200, 350, 50}},
    };
    KPaneLayout layout = MakeThreePanes();
    int from = 327;
    for (const auto& [to, sizes] : moves) {
        // Each move starts where the last one ended. At the minimum the caption's centre is 200 +
        // 18 + 50 + 9 = 277, so a move from 200 is out of reach and does nothing, while one from
        // 274 is within 5 and adds its 10 pixels.
        layout.DragBar(2, std::exchange(from, to), to, kReach);
        EXPECT_EQ(Shown(layout), sizes) << to;
    }
}

TEST(PaneLayout, TheBarOfACollapsedPaneResizesTheNearestExpandedOnes)
{
    KPaneLayout layout = MakeThreePanes();
    layout.SetExpanded(1, false);
    layout.DragBar(1, 209, 239, kReach);
    EXPECT_EQ(Shown(layout), (KSizes{230, 0, 370}));

    layout.SetExpanded(2, false);
    // With both ordinary panes collapsed there is no expanded pane below the bar to trade space
    // with, so the drag changes nothing.
    layout.DragBar(1, 609, 500, kReach);
    EXPECT_EQ(Shown(layout), (KSizes{600, 0, 0}));
}

TEST(PaneLayout, RatiosDoNotDriftOverSavingAndLoading)
{
    KPaneLayout layout = MakeThreePanes();
    for (int ratio = 0; ratio <= 1000; ++ratio) {
        layout.Restore(1, {true, 100, ratio});
        ASSERT_EQ(layout.State(1).ratioPerMille, ratio);
    }
}

TEST(PaneLayout, AnySavedValuesKeepAllPanesInView)
{
    for (const int size : {0, -5, INT_MIN, 5000, INT_MAX}) {
        for (const int ratio : {0, -5, INT_MIN, INT_MAX}) {
            KPaneLayout layout = MakeThreePanes();
            for (size_t pane = 0; pane < 3; ++pane)
                layout.Restore(pane, {pane > 0, size, ratio});
            layout.Arrange(636);
            EXPECT_GE(std::ranges::min(Shown(layout)), 50) << size << ' ' << ratio;
            // One pixel of tolerance leaves room for rounding.
            EXPECT_NEAR(layout.Panes().back().window.End(), 636, 1) << size << ' ' << ratio;
        }
    }
}

} // namespace
