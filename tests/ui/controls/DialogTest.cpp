#include "tests/ui/controls/TestIds.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/Leaks.h"
#include "tests/ui/support/TestWindow.h"
#include "ui/controls/ResizeableDialog.h"
#include "ui/controls/TabControl.h"

#include <commctrl.h>

namespace {

/// Insists on a name.
struct KNameDialog : KResizeableDialog {
    explicit KNameDialog(UINT templateId = IDD_TEST) : KResizeableDialog(templateId) {}

    std::string name = "Ada";
    std::vector<KLayoutEntry> layout = {{IDC_TEST_NAME, kAnchorFill}, {IDC_TEST_BUTTON, kAnchorTopRight}, {1, 0}};
    std::function<void()> whenReady = [] {};

    std::span<const KLayoutEntry> GetLayout() const override { return layout; }

    void DoDataExchange(KDataExchange& exchange) override
    {
        exchange.Text(IDC_TEST_NAME, name);
        if (exchange.IsSaving() && name.empty())
            exchange.Fail(IDC_TEST_NAME);
    }

    void OnInitDialog() override
    {
        KResizeableDialog::OnInitDialog();
        whenReady();
    }
};

TEST(Dialog, RunsModallyUntilItsDataCanBeSavedOrItIsCancelled)
{
    const KTestWindow owner;
    KNameDialog dialog(IDD_TEST_MODAL);
    for (const auto& [typed, result] : {std::pair{"Grace", IDOK}, {"", IDCANCEL}}) {
        dialog.whenReady = [&, typed = typed] {
            EXPECT_FALSE(owner.IsEnabled());
            dialog.Item(IDC_TEST_NAME).SetText(typed);
            dialog.PostCommand(IDOK);
            dialog.PostCommand(IDCANCEL);
        };
        EXPECT_EQ(dialog.DoModal(owner), result);
        EXPECT_EQ(dialog.name, typed);
        EXPECT_FALSE(dialog.Exists());
    }
    EXPECT_EQ(KNameDialog(IDS_TEST_MISSING).DoModal(owner), -1);
}

TEST(Dialog, AsAChildLeavesTheFocusAloneAndLetsTabIn)
{
    const KTestWindow parent;
    KNameDialog dialog;
    ASSERT_TRUE(dialog.Create(parent));
    EXPECT_TRUE(parent.HasFocus());
    PressKey(VK_TAB);
    EXPECT_TRUE(dialog.Item(IDC_TEST_NAME).HasFocus());
    dialog.Send(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(dialog.IsVisible());
}

TEST(ResizeableDialog, KeepsControlsAnchoredDownToItsMinimumSize)
{
    const KTestWindow parent;
    KNameDialog dialog;
    dialog.Create(parent);
    EXPECT_EQ(dialog.ControlId(), UINT{IDD_TEST});
    const KSize size = dialog.ClientRect().Size();
    const KRect name = dialog.Item(IDC_TEST_NAME).Bounds();
    const KRect button = dialog.Item(IDC_TEST_BUTTON).Bounds();
    dialog.SetMinimumSize({size.cx - 20, size.cy - 5});

    const std::pair<KSize, KSize> cases[] = {{{40, 30}, {40, 30}}, {{-size.cx, -size.cy}, {-20, -5}}, {{}, {}}};
    for (const auto& [change, growth] : cases) {
        dialog.Move({0, 0, size.cx + change.cx, size.cy + change.cy});
        EXPECT_EQ(dialog.Item(IDC_TEST_NAME).Bounds(),
                  KRect(name.TopLeft(), KSize(name.Width() + growth.cx, name.Height() + growth.cy)));
        EXPECT_EQ(dialog.Item(IDC_TEST_BUTTON).Bounds(), button.Moved(growth.cx, 0));
    }
}

TEST(ResizeableDialog, HasASizingCornerWhileItShowsItsGripAndIsNotMaximised)
{
    const KTestWindow parent;
    KNameDialog dialog;
    dialog.Create(parent);
    const KPoint corner = dialog.WindowRect().BottomRight().Moved(-2, -2);
    EXPECT_EQ(dialog.Send(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTBOTTOMRIGHT);
    ShowWindow(dialog, SW_MAXIMIZE);
    const KPoint maximised = dialog.WindowRect().BottomRight().Moved(-2, -2);
    EXPECT_EQ(dialog.Send(WM_NCHITTEST, 0, MAKELPARAM(maximised.x, maximised.y)), HTCLIENT);
    ShowWindow(dialog, SW_RESTORE);
    dialog.HideSizeGrip();
    EXPECT_EQ(dialog.Send(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTCLIENT);
}

struct KTwoPages {
    explicit KTwoPages(HWND parent)
    {
        tabs.Create({.parent = parent, .rect = {0, 0, 400, 300}});
        for (KNameDialog* page : {&first, &second}) {
            page->Create(tabs);
            tabs.AddPage(page, "Page");
        }
    }

    void ClickTab(int index) const
    {
        KRect tab;
        tabs.Send(TCM_GETITEMRECT, index, &tab);
        Click(tabs, tab.Center());
    }

    KTabControl tabs;
    KNameDialog first;
    KNameDialog second;
};

TEST(TabControl, ShowsTheClickedPageUnlessTheCurrentOneIsInvalid)
{
    const KTestWindow parent;
    KTwoPages book(parent);
    EXPECT_EQ(book.tabs.AddPage(nullptr, ""), -1);

    book.first.Item(IDC_TEST_NAME).SetText("");
    book.ClickTab(1);
    EXPECT_EQ(book.tabs.GetCurrentPage(), &book.first);
    EXPECT_TRUE(book.first.IsVisible() && !book.second.IsVisible());

    book.first.Item(IDC_TEST_NAME).SetText("Grace");
    book.ClickTab(1);
    book.tabs.SelectPage(2);
    book.tabs.SelectPage(-1);
    EXPECT_EQ(book.tabs.GetCurrentPage(), &book.second);
    EXPECT_TRUE(book.second.IsVisible() && !book.first.IsVisible());
    EXPECT_TRUE(IsChild(book.second, GetFocus()));

    book.tabs.Move({0, 0, 500, 400});
    KRect expected = book.tabs.DisplayRect();
    expected.left -= 2;
    EXPECT_EQ(book.second.Bounds(), expected);

    parent.Focus();
    TurnWheel(book.tabs, expected.Center(), 1);
    EXPECT_TRUE(IsChild(book.second, GetFocus()));
}

TEST(TabControl, LeaksNothingWithItsDialogs)
{
    const KTestWindow parent;
    EXPECT_TRUE(LeaksNothing([&] { PaintNow(KTwoPages(parent).tabs); }));
}

} // namespace
