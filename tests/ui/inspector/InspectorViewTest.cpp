#include "ui/inspector/InspectorView.h"

#include "framework/window/ScrollBar.h"
#include "tests/ui/support/Leaks.h"
#include "tests/ui/support/TestWindow.h"

#include <array>
#include <climits>
#include <functional>

namespace {

constexpr int kCaption = 18;
constexpr UINT kId = 1005;

class KSection : public KWindow, public KIInspector, public KOMSettings {
public:
    HWND CreateView(KOMInspectorView& view) override
    {
        if (mMakesWindow)
            Create({.parent = view, .style = WS_CHILD});
        Called();
        return Handle();
    }
    void DestroyView(KOMInspectorView&) override
    {
        ++mDestroyed;
        Destroy();
    }
    std::string GetCaption(KOMInspectorView&) override
    {
        Called();
        return "Section";
    }
    std::optional<KInspectorExtent> GetExtent(KOMInspectorView&) override
    {
        Called();
        if (mHeight == 0)
            return std::nullopt;
        return KInspectorExtent{{mMinimumWidth, mHeight}, {2000, mHeight}, {0, mHeight}};
    }
    bool CanShow(KOMInspectorView&) override
    {
        Called();
        return mCanShow;
    }
    void Update(KOMInspectorView&) override
    {
        ++mUpdates;
        Called();
    }

    void SaveSettings(KOMUserSettings&) override { ++mSaves; }
    void LoadSettings(const KOMUserSettings&) override { ++mLoads; }

    int mHeight = 100;
    int mMinimumWidth = 50;
    bool mMakesWindow = true;
    bool mCanShow = true;
    int mUpdates = 0, mDestroyed = 0, mSaves = 0, mLoads = 0;
    std::function<void()> mOnCallback;
    std::function<bool()> mOnCommand;

protected:
    bool OnCommand(const KCommand&) override { return mOnCommand && mOnCommand(); }

private:
    void Called()
    {
        if (mOnCallback)
            mOnCallback();
    }
};

/// Three sections of 100 pixels in a view of 200.
class InspectorView : public testing::Test {
protected:
    InspectorView() { Build(); }

    void Build()
    {
        mView = std::make_unique<KOMInspectorView>();
        mView->Create({0, 0, 304, 204}, mFrame);
        for (KSection& section : mSections)
            mView->AddInspector(&section);
        for (KSection& section : mSections)
            mView->ShowInspector(&section);
    }

    int Top(size_t section) const { return mSections[section].Bounds().top; }
    int Offset() const { return Top(0) - kCaption; }
    void ClickAt(int y) { mView->Send(WM_LBUTTONDOWN, 0, MAKELPARAM(40, y)); }

    KTestWindow mFrame;
    std::array<KSection, 3> mSections;
    std::unique_ptr<KOMInspectorView> mView;
};

TEST_F(InspectorView, StacksTheShownSectionsUnderTheirCaptions)
{
    EXPECT_FALSE(mView->AddInspector(nullptr));
    EXPECT_EQ(mView->GetEntries()[1].caption, "Section");
    EXPECT_EQ(mSections[1].Bounds(), KRect(0, 136, mView->ClientRect().right, 236));
    EXPECT_EQ(PixelAt(*mView, {200, 120}), GetSysColor(COLOR_INACTIVECAPTION));

    mView->HideInspector(&mSections[0]);
    EXPECT_FALSE(mSections[0].IsVisible());
    EXPECT_EQ(Top(1), kCaption);

    mSections[1].mHeight = 0;
    mView->Send(WM_USER + 1);
    EXPECT_EQ(Top(1), kCaption);
    EXPECT_EQ(mSections[2].Bounds(), KRect(0, kCaption, 300, kCaption + 100));
    EXPECT_FALSE(mView->Style() & (WS_VSCROLL | WS_HSCROLL));

    mView->Destroy();
    EXPECT_TRUE(mView->GetEntries().empty());
    EXPECT_EQ(mSections[0].mDestroyed, 1);
}

TEST_F(InspectorView, MakesAMissingWindowLaterAndLetsAnInspectorRefuse)
{
    KSection late;
    late.mMakesWindow = late.mCanShow = false;
    mView->AddInspector(&late);
    EXPECT_EQ(mView->GetEntries()[3].caption, "");
    late.mMakesWindow = true;
    mView->ShowInspector(&late);
    EXPECT_EQ(mView->GetEntries()[3].window.Handle(), late.Handle());
    EXPECT_FALSE(mView->GetEntries()[3].shown);
    mView->Destroy();
}

TEST_F(InspectorView, AClickOnACaptionTogglesItsSectionAndUpdatesTheOpenOnes)
{
    mSections[0].mUpdates = mSections[1].mUpdates = 0;
    mView->Move({0, 0, 320, 204});
    ClickAt(5);
    EXPECT_FALSE(mView->IsRowExpanded(0));
    EXPECT_FALSE(mSections[0].IsVisible());
    EXPECT_EQ(Top(1), 2 * kCaption + 1);
    EXPECT_EQ(std::pair(mSections[0].mUpdates, mSections[1].mUpdates), std::pair(0, 1));
    ClickAt(5);
    EXPECT_TRUE(mView->IsRowExpanded(0));
    EXPECT_FALSE(mView->IsRowExpanded(3));
}

TEST_F(InspectorView, ScrollsWithinItsContent)
{
    const std::tuple<UINT, WPARAM, int> steps[] = {
        {WM_VSCROLL, SB_LINEUP, 0},
        {WM_VSCROLL, SB_LINEDOWN, -10},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-3 * WHEEL_DELTA)), -20},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, 1), -10},
        {WM_MOUSEWHEEL, 0, -10},
        {WM_VSCROLL, SB_PAGEDOWN, -154},
        {WM_VSCROLL, SB_PAGEUP, 0},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 150), -150},
    };
    for (const auto& [message, wParam, offset] : steps) {
        mView->Send(message, wParam);
        EXPECT_EQ(Offset(), offset) << wParam;
        EXPECT_EQ(KScrollBar(*mView, SB_VERT).Position(), -offset);
    }

    // Less content pulls the sections down at once.
    mView->HideInspector(&mSections[2]);
    EXPECT_EQ(Offset(), -36);

    mSections[1].mMinimumWidth = 580;
    mView->RecalcLayout(false);
    mView->Send(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(mSections[0].Bounds().left, -10);
    EXPECT_EQ(mSections[0].Bounds().Width(), 580);
}

TEST_F(InspectorView, ScrollsARectangleOfASectionIntoView)
{
    mView->EnsureVisible(&mSections[1], {0, 10, 20, 30});
    EXPECT_EQ(Offset(), 0);
    mView->EnsureVisible(&mSections[2], {0, 10, 20, 30});
    EXPECT_EQ(Offset(), 200 - (2 * 118 + 19 + 30));
    mView->EnsureVisible(&mSections[0], {0, 10, 20, 30});
    EXPECT_EQ(Offset(), -29);
}

TEST_F(InspectorView, SavesAndLoadsItsStateWhateverItHolds)
{
    ClickAt(120);
    mView->Send(WM_VSCROLL, SB_LINEDOWN);
    KOMUserSettings settings;
    mView->SaveSettings(settings);
    EXPECT_EQ(settings.GetInt(kId, FourCC("posy"), 1), -10);
    EXPECT_EQ(settings.GetInt(kId, FourCC("expd"), 1, 1), 0);
    EXPECT_EQ(settings.GetInt(kId, FourCC("actv"), 0, 2), 1);

    Build();
    for (const auto& [saved, offset] : {std::pair(-10, -10), {INT_MIN, -55}, {INT_MAX, 0}}) {
        settings.SetInt(kId, FourCC("posy"), saved);
        mView->LoadSettings(settings);
        mView->RecalcLayout(false);
        EXPECT_EQ(Offset(), offset);
    }
    EXPECT_FALSE(mView->IsRowExpanded(1));
    EXPECT_EQ(std::pair(mSections[0].mSaves, mSections[0].mLoads), std::pair(1, 3));
}

TEST_F(InspectorView, RoutesACommandToTheFocusedSectionFirstAndOnlyOnce)
{
    std::string asked;
    for (size_t i = 0; i < mSections.size(); ++i) {
        mSections[i].mOnCommand = [&, i] {
            asked += std::to_string(i);
            return mView->RouteCommand({1});
        };
    }
    mView->HideInspector(&mSections[1]);
    mSections[2].Focus();
    EXPECT_FALSE(mView->RouteCommand({1}));
    EXPECT_EQ(asked, "20");
}

TEST_F(InspectorView, EndsALayoutThatItsInspectorsKeepAskingFor)
{
    mSections[0].mOnCallback = [&] {
        ++mSections[0].mHeight;
        mView->RecalcLayout(true);
    };
    mView->RecalcLayout(true);
    EXPECT_EQ(mSections[0].Bounds().Height(), mSections[0].mHeight);
}

TEST_F(InspectorView, SurvivesWhateverAnInspectorDoesInACallback)
{
    std::array<KSection, 8> more;
    const std::function<void()> deeds[] = {
        [&] { mView->HideInspector(&mSections[2]); },
        [&] { mView->Move({}); },
        [&] { std::ranges::for_each(more, [&](KSection& section) { mView->AddInspector(&section); }); },
        [&] { mView->Destroy(); },
        [&] { mView.reset(); },
    };
    const std::function<void()> steps[] = {
        [&] { mView->HideInspector(&mSections[1]); },
        [&] { mSections[1].Destroy(); },
        [&] { mView->ShowInspector(&mSections[1]); },
        [&] {
            mView->EnsureVisible(&mSections[2], {0, 0, 20, 90});
        },
        [&] { ClickAt(40); },
    };

    // Nothing is painted here but the scroll bars, which would take most of the time.
    mFrame.Show(false);

    // Each deed is done once in each callback that the steps lead to.
    for (const auto& deed : deeds) {
        int turn = 0;
        for (int calls = 0; turn <= calls; ++turn) {
            Build();
            calls = 0;
            mSections[1].mOnCallback = [&] { calls++ == turn ? deed() : void(); };
            for (const auto& step : steps) {
                if (mView && mView->Exists())
                    step();
            }
            mSections[1].mOnCallback = nullptr;
        }
        EXPECT_GT(turn, 5);
    }
    mView.reset();
}

TEST_F(InspectorView, LeaksNothing)
{
    EXPECT_TRUE(LeaksNothing([&] {
        Build();
        PaintNow(*mView);
        mView.reset();
    }));
}

} // namespace
