#include "framework/com/ModuleState.h"
#include "framework/window/Controls.h"
#include "framework/window/Gdi.h"
#include "framework/window/ScrollBar.h"
#include "framework/window/WindowClass.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/Leaks.h"
#include "tests/ui/support/TestWindow.h"

namespace {

/// A window of any class that lets the test see each message first.
template <class Base>
struct KSpy : Base {
    std::function<void(const KMessage&)> spy = [](const KMessage&) {};
    bool keepsCommands = false;

    LRESULT OnMessage(const KMessage& message) override
    {
        spy(message);
        return Base::OnMessage(message);
    }
    bool OnReflectedCommand(UINT) override { return keepsCommands; }
};

constexpr KRect kRect(10, 10, 110, 60);
constexpr UINT kId = 7;

TEST(Window, GetsEveryMessageOfAStockControlAndCanBeCreatedAgain)
{
    const KTestWindow parent;
    KSpy<KEditCtrl> edit;
    std::vector<UINT> seen;
    edit.spy = [&](const KMessage& message) { seen.push_back(message.id); };

    for (int round = 0; round < 2; ++round) {
        seen.clear();
        ASSERT_TRUE(edit.Create({.parent = parent, .rect = kRect, .id = kId, .text = "abc"}));
        EXPECT_FALSE(edit.Create({.parent = parent}));
        EXPECT_EQ(KWindow::FromHandle(parent.Item(kId)), &edit);
        EXPECT_EQ(edit.Bounds(), kRect);
        EXPECT_EQ(edit.Text(), "abc");
        edit.Destroy();
        EXPECT_EQ(seen.front(), UINT{WM_NCCREATE});
        EXPECT_EQ(seen.back(), UINT{WM_NCDESTROY});
        EXPECT_EQ(edit.Handle(), nullptr);
    }
}

TEST(Window, TurnsAnExceptionIntoTheMessagesFailure)
{
    const KTestWindow parent;
    KSpy<KWindow> window;
    window.spy = [](const KMessage& message) {
        if (message.id == WM_CREATE)
            throw std::bad_alloc();
    };
    EXPECT_FALSE(window.Create({.parent = parent}));
    EXPECT_EQ(window.Handle(), nullptr);
}

TEST(Window, MayBeDeletedByItsOwnHandler)
{
    struct KSelfDeleting : KWindow {
        std::unique_ptr<KSelfDeleting>* owner = nullptr;

        bool OnCommand(const KCommand&) override
        {
            owner->reset();
            return false;
        }
    };
    const KTestWindow parent;
    auto window = std::make_unique<KSelfDeleting>();
    window->owner = &window;
    window->Create({.parent = parent});
    const KWindowHandle handle = *window;

    handle.Send(WM_COMMAND, kId);
    EXPECT_FALSE(window);
    EXPECT_FALSE(handle.Exists());
}

TEST(Window, LeavesASubclassedWindowAsItWas)
{
    const KTestWindow parent;
    const KWindowHandle button = CreateWindowA("BUTTON", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent,
                                               reinterpret_cast<HMENU>(kId), nullptr, nullptr);
    {
        KButtonCtrl subclass;
        ASSERT_TRUE(subclass.Subclass(button));
        EXPECT_FALSE(KButtonCtrl().Subclass(button));
    }
    EXPECT_EQ(KWindow::FromHandle(button), nullptr);
    Click(button);
    EXPECT_EQ(parent.CommandCount(kId), 1);
}

TEST(Window, ReflectsACommandBeforeItHandlesIt)
{
    struct KParent : KTestWindow {
        int commands = 0;

        bool OnCommand(const KCommand&) override { return ++commands; }
    } parent;
    KSpy<KButtonCtrl> button;
    button.Create({.parent = parent, .rect = kRect, .id = kId});
    for (const bool keeps : {false, true}) {
        button.keepsCommands = keeps;
        Click(button);
        EXPECT_EQ(parent.commands, 1);
    }
}

TEST(WindowClass, IsUnregisteredAndComesBackOnDemand)
{
    WNDCLASSA description{};
    EXPECT_TRUE(KTestWindow().Exists());
    EXPECT_TRUE(GetClassInfoA(KModuleState::Instance(), "LumbraWindow", &description));
    UnregisterWindowClasses();
    EXPECT_FALSE(GetClassInfoA(KModuleState::Instance(), "LumbraWindow", &description));
    EXPECT_TRUE(KTestWindow().Exists());
}

TEST(ScrollBar, KeepsEveryRequestInsideItsRange)
{
    const KTestWindow window;
    const KScrollBar bar(window, SB_VERT);
    bar.SetRange(99'999, 10);
    EXPECT_EQ(bar.SetPosition(1'000'000), 99'990);
    bar.SetPosition(5);
    const std::pair<UINT, int> cases[] = {{SB_LINEUP, 3}, {SB_LINEDOWN, 7},    {SB_PAGEUP, 0},   {SB_PAGEDOWN, 15},
                                          {SB_TOP, 0},    {SB_BOTTOM, 99'990}, {SB_ENDSCROLL, 5}};
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(bar.RequestedPosition({WM_VSCROLL, request}, 2, 10), expected) << request;

    bar.SetRange(99, 10);
    EXPECT_EQ(bar.RequestedPosition({WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40)}, 2, 10), 40);
    EXPECT_EQ(bar.RequestedPosition({WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 95)}, 2, 10), 90);
}

TEST(ComboBox, KeepsItsEntriesInOrder)
{
    const KTestWindow parent;
    KComboBoxCtrl combo;
    combo.Create({.parent = parent, .rect = kRect, .style = WS_CHILD | CBS_DROPDOWNLIST});
    combo.Add("Eth 10");
    combo.Insert(0, "Eth 1");
    EXPECT_EQ(combo.ItemText(1), "Eth 10");
    EXPECT_EQ(combo.ItemText(2), "");
    EXPECT_EQ(combo.Find("Eth 10"), 1);
    EXPECT_EQ(combo.Find("Eth"), -1);
}

TEST(LeaksNothing, NoticesLostWindowsAndBrushes)
{
    const KTestWindow parent;
    std::vector<KBrush> brushes;
    EXPECT_FALSE(LeaksNothing([&] { brushes.emplace_back(CreateSolidBrush(0)); }));
    EXPECT_FALSE(LeaksNothing([&] { CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 1, 1, parent, 0, 0, nullptr); }));
}

} // namespace
