/*
 * Tests the split view with real windows: placing, collapsing, dragging, settings, commands and
 * lifetime. Build puts a fresh view with two panes into the frame, and the tests then send it
 * mouse messages or call it directly and look at the panes' bounds. The panes are child windows of
 * the view but members of the fixture, so their objects outlive a view that is destroyed and can
 * be created again by the next Build.
 */
#include "ui/split/SplitView.h"

#include "tests/ui/support/Leaks.h"
#include "tests/ui/support/TestWindow.h"

#include <array>
#include <memory>

namespace {

using Stacking = KOMSplitView::Stacking;

constexpr UINT kId = 200;
constexpr KPaneOptions kCollapsible{.button = true, .title = true, .icon = true, .frame = true};

// A pane that leaves traces for the tests: mNote holds the last command's id or a loaded setting,
// and mOnSize runs in the middle of a layout.
class KPaneWindow : public KWindow, public KOMSettings {
public:
    void SaveSettings(KOMUserSettings& settings) override { settings.SetInt(ControlId(), FourCC("note"), mNote); }
    void LoadSettings(const KOMUserSettings& settings) override
    {
        mNote = settings.GetInt(ControlId(), FourCC("note"), 0);
    }

    int mNote = 0;
    std::function<void()> mOnSize;

protected:
    // Stores the id and claims the command in one step; an id of 0 is stored but reported as not
    // handled.
    bool OnCommand(const KCommand& command) override { return (mNote = static_cast<int>(command.id)) != 0; }

    LRESULT OnMessage(const KMessage& message) override
    {
        // The callback is taken out before it runs, so it fires once, and a nested WM_SIZE cannot
        // start it again.
        if (message.id == WM_SIZE && mOnSize)
            std::exchange(mOnSize, nullptr)();
        return KWindow::OnMessage(message);
    }
};

class SplitView : public testing::Test {
protected:
    /// Panes of 100 and 300 pixels; the second one's caption lies from 100 to 118.
    void Build(Stacking stacking)
    {
        mView = std::make_unique<KOMSplitView>();
        // The side of 418 is 100 + 18 + 300, so both panes get exactly their wanted sizes in
        // either direction.
        mView->Create("Split", WS_CLIPCHILDREN, {0, 0, 418, 418}, mFrame, kId, stacking);
        for (UINT i = 0; i < mPanes.size(); ++i)
            mPanes[i].Create({.parent = *mView, .id = i + 1, .text = "Pane"});
        mView->AddPane(mPanes[0], {100, 100}, {40, 40}, {});
        mView->AddPane(mPanes[1], {300, 300}, {40, 40}, kCollapsible);
    }

    void Mouse(UINT message, int x, int y) { mView->Send(message, 0, MAKELPARAM(x, y)); }

    KTestWindow mFrame;
    std::unique_ptr<KOMSplitView> mView;
    std::array<KPaneWindow, 2> mPanes;
};

TEST_F(SplitView, PlacesItsPanesInBothDirectionsAndFollowsItsSize)
{
    Build(Stacking::TopToBottom);
    EXPECT_EQ(mPanes[0].Bounds(), KRect(0, 0, 418, 100));
    EXPECT_EQ(mPanes[1].Bounds(), KRect(0, 118, 418, 418));

    Build(Stacking::LeftToRight);
    // Shrinking to nothing must not lose the ratio: at 818 the panes share 800 as 1:3, giving 200
    // and 600.
    mView->Move({});
    mView->Move({0, 0, 818, 50});
    EXPECT_EQ(mPanes[1].Bounds().right, 818);
    EXPECT_EQ(mPanes[0].Bounds(), KRect(0, 0, 200, 50));
}

TEST_F(SplitView, ReplacesAPaneAndRefusesASixth)
{
    Build(Stacking::TopToBottom);
    EXPECT_EQ(mView->AddPane(nullptr, {}, {}, {}), -1);
    // Takes over place 1 instead of adding a pane. That leaves two, so three more fit before the
    // limit of five, and the fourth attempt gets -1.
    EXPECT_EQ(mView->AddPane(mPanes[1], {}, {}, {}, 0), 1);
    for (const int expected : {2, 3, 4, -1})
        EXPECT_EQ(mView->AddPane(mPanes[0], {}, {}, {}, 99), expected);
    EXPECT_EQ(mView->GetPaneCount(), 5u);
    mView->Destroy();
    EXPECT_EQ(mView->GetPaneCount(), 0u);
}

TEST_F(SplitView, TheButtonCollapsesAndExpands)
{
    Build(Stacking::TopToBottom);
    // The point lies on the button, at the middle of the caption from 100 to 118. Collapsing moves
    // the caption to 400 to 418, so the next press goes to 409.
    Mouse(WM_LBUTTONDOWN, 6, 109);
    EXPECT_FALSE(mPanes[1].IsVisible());
    EXPECT_FALSE(mView->HasCapture());
    EXPECT_EQ(mPanes[0].Bounds().bottom, 400);
    Mouse(WM_LBUTTONDOWN, 6, 409);
    EXPECT_TRUE(mPanes[1].IsVisible());
    EXPECT_EQ(mPanes[1].Bounds().top, 118);
}

TEST_F(SplitView, DraggingACaptionMovesTheBoundaryUntilTheCaptureEnds)
{
    Build(Stacking::LeftToRight);
    Mouse(WM_MOUSEMOVE, 109, 200);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
    Mouse(WM_LBUTTONDOWN, 109, 200);
    EXPECT_TRUE(mView->HasCapture());
    Mouse(WM_MOUSEMOVE, 159, 0);
    Mouse(WM_LBUTTONUP, 159, 0);
    // The button is already up, so this move must not count: the boundary stays at 100 + 50 = 150.
    Mouse(WM_MOUSEMOVE, 200, 0);
    EXPECT_FALSE(mView->HasCapture());
    EXPECT_EQ(mPanes[0].Bounds().right, 150);

    Mouse(WM_LBUTTONDOWN, 159, 200);
    // Another window taking the capture has to end the drag just as releasing the button does.
    SetCapture(mFrame);
    Mouse(WM_MOUSEMOVE, 200, 0);
    EXPECT_EQ(mPanes[0].Bounds().right, 150);
}

TEST_F(SplitView, SavesAndLoadsItsPanesAndTheirWindowsState)
{
    Build(Stacking::TopToBottom);
    mPanes[1].mNote = 7;
    mView->SetPaneExpanded(1, false);
    KOMUserSettings settings;
    mView->SaveSettings(settings);
    EXPECT_EQ(settings.GetInt(kId, FourCC("expd"), -1, 1), 0);
    EXPECT_EQ(settings.GetInt(kId, FourCC("size"), -1, 0), 400);
    // The ratio is 300 of 400 in thousandths, kept even though the pane is collapsed.
    EXPECT_EQ(settings.GetInt(kId, FourCC("rtio"), -1, 1), 750);

    // Equal ratios for both panes should now split the 400 evenly, which the bottom of 200
    // confirms after expanding. This tells loaded values from the sizes that Build sets.
    settings.SetInt(kId, FourCC("rtio"), 750, 0);
    mPanes[1].mNote = 0;
    Build(Stacking::TopToBottom);
    mView->LoadSettings(settings);
    EXPECT_EQ(mPanes[1].mNote, 7);
    EXPECT_FALSE(mPanes[1].IsVisible());
    mView->SetPaneExpanded(1, true);
    EXPECT_EQ(mPanes[0].Bounds().bottom, 200);
}

TEST_F(SplitView, OffersCommandsToItsParent)
{
    Build(Stacking::TopToBottom);
    KOMSplitView inner;
    // The inner view's parent is a pane, whose OnCommand records the id that the view passes up.
    inner.Create("Inner", 0, {}, mPanes[0], kId + 1, Stacking::LeftToRight);
    inner.Send(WM_COMMAND, 7);
    EXPECT_EQ(mPanes[0].mNote, 7);
}

TEST_F(SplitView, SurvivesAPaneThatDeletesItDuringALayout)
{
    Build(Stacking::TopToBottom);
    // Dragging resizes the first pane, whose WM_SIZE then destroys the view while it is still
    // laying out its panes.
    mPanes[0].mOnSize = [&] { mView.reset(); };
    Mouse(WM_LBUTTONDOWN, 200, 109);
    Mouse(WM_MOUSEMOVE, 200, 150);
    EXPECT_EQ(mView, nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SplitView, LeaksNothing)
{
    EXPECT_TRUE(LeaksNothing([&] {
        for (const Stacking stacking : {Stacking::TopToBottom, Stacking::LeftToRight}) {
            Build(stacking);
            PaintNow(*mView);
        }
        // Destroys the last view within the round; otherwise its windows would still be there when
        // the counting starts.
        mView.reset();
    }));
}

} // namespace
