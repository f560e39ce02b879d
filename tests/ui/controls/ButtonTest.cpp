#include "tests/ui/controls/TestIds.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/Leaks.h"
#include "tests/ui/support/TestWindow.h"
#include "ui/controls/BitmapButton.h"
#include "ui/controls/PopupButton.h"

#include <functional>

namespace {

KCreateParams ButtonIn(HWND parent, int width)
{
    return {.parent = parent,
            .rect = {0, 0, width, 24},
            .style = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | BS_ICON,
            .id = IDC_TEST_BUTTON,
            .text = "Add"};
}

/// Whether the middle of the button has a pixel that is clearly not grey.
bool ShowsColor(const KWindow& button)
{
    for (int y = 6; y < 18; ++y) {
        for (int x = 6; x < 18; ++x) {
            const COLORREF pixel = PixelAt(button, {x, y});
            if (std::abs(GetRValue(pixel) - GetBValue(pixel)) > 60)
                return true;
        }
    }
    return false;
}

TEST(BitmapButton, TogglesWithEachClickThatItsOwnerHearsOf)
{
    const KTestWindow parent;
    KBitmapButton button;
    button.Create(ButtonIn(parent, 24));
    Click(button);
    EXPECT_FALSE(button.IsChecked());

    button.SetButtonKind(KBitmapButton::Kind::FlatToggle);
    Click(button);
    EXPECT_TRUE(button.IsChecked());
    Drag(button, {5, 5}, {100, 100});
    EXPECT_TRUE(button.IsChecked());
    PressKey(VK_SPACE);
    EXPECT_FALSE(button.IsChecked());
    DoubleClick(button, {5, 5});
    EXPECT_FALSE(button.IsChecked());
    EXPECT_EQ(parent.CommandCount(IDC_TEST_BUTTON), 5);
}

/// Whether the top edge of the focus rectangle's place shows the dotted line, whose pixels alternate.
bool ShowsFocusRect(const KWindow& button)
{
    const int inset = GetSystemMetrics(SM_CXFOCUSBORDER) + GetSystemMetrics(SM_CXEDGE);
    int changes = 0;
    for (int x = inset; x < inset + 10; ++x)
        changes += PixelAt(button, {x, inset}) != PixelAt(button, {x + 1, inset}) ? 1 : 0;
    return changes == 10;
}

TEST(BitmapButton, KeepsItsFocusRectangleThroughEveryRepaint)
{
    const KTestWindow parent;
    KBitmapButton button;
    button.Create(ButtonIn(parent, 60));
    ASSERT_TRUE(button.LoadImageStrip());
    button.SetButtonKind(KBitmapButton::Kind::FlatToggle);
    EXPECT_FALSE(ShowsFocusRect(button));
    button.Focus();
    EXPECT_TRUE(ShowsFocusRect(button));

    const KPoint inside(40, 12);
    const std::pair<const char*, std::function<void()>> repaints[] = {
        {"hover", [&] { MovePointer(button, inside); }}, {"leave", [&] { button.Send(WM_MOUSELEAVE); }},
        {"space", [&] { PressKey(VK_SPACE); }},          {"toggle", [&] { button.SetCheck(false); }},
        {"image", [&] { button.SetImageIndex(2); }},     {"paint", [&] { PaintNow(button); }},
    };
    for (const auto& [name, repaint] : repaints) {
        repaint();
        EXPECT_TRUE(ShowsFocusRect(button)) << name;
    }
    parent.Focus();
    EXPECT_FALSE(ShowsFocusRect(button));
}

TEST(BitmapButton, IsGreyWhileDisabled)
{
    const KTestWindow parent;
    for (const bool fromStrip : {true, false}) {
        KBitmapButton button;
        button.Create(ButtonIn(parent, 24));
        if (fromStrip)
            ASSERT_TRUE(button.LoadImageStrip());
        else
            button.Send(BM_SETIMAGE, IMAGE_ICON, LoadIconA(nullptr, IDI_WARNING));
        EXPECT_TRUE(ShowsColor(button)) << fromStrip;
        button.Enable(false);
        EXPECT_FALSE(ShowsColor(button)) << fromStrip;
    }
}

/// Chooses the second item of every menu that drops, and keeps the first one disabled.
struct KMenuOwner : KTestWindow, KPopupButton::KIDelegate {
    bool allowsKeys = true;
    bool firstWasDisabled = false;
    KMenu* menu = nullptr;

    bool OnKeyDown(KPopupButton&, UINT) override { return allowsKeys; }
    void PrepareMenu(KMenu& prepared) override { (menu = &prepared)->Load(IDM_TEST); }
    void OnUpdateCommand(KCommandUpdate& update) override { update.enabled = update.id != ID_TEST_FIRST; }

    LRESULT OnMessage(const KMessage& message) override
    {
        if (message.id == WM_INITMENUPOPUP) {
            firstWasDisabled = menu->IsDisabled(ID_TEST_FIRST);
            Post(WM_CHAR, 's');
        }
        return KTestWindow::OnMessage(message);
    }
};

TEST(PopupButton, ClicksInItsMainPartAndDropsTheMenuFromArrowAndKey)
{
    KMenuOwner parent;
    KPopupButton button;
    button.Create(ButtonIn(parent, 90));
    button.SetDelegate(&parent);
    EXPECT_FALSE(button.SetMenu(IDS_TEST_MISSING));

    Click(button, {77, 10});
    Click(button, {78, 10});
    EXPECT_EQ(parent.CommandCount(IDC_TEST_BUTTON), 1);
    EXPECT_EQ(parent.CommandCount(ID_TEST_SECOND), 1);
    EXPECT_TRUE(parent.firstWasDisabled);
    EXPECT_FALSE(button.IsPushed());

    for (const bool allowed : {true, false}) {
        parent.allowsKeys = allowed;
        PressKey(VK_APPS);
        EXPECT_EQ(parent.CommandCount(ID_TEST_SECOND), 2);
    }
}

TEST(Buttons, LeakNothing)
{
    const KTestWindow parent;
    EXPECT_TRUE(LeaksNothing([&] {
        KBitmapButton bitmap;
        bitmap.Create(ButtonIn(parent, 24));
        bitmap.Send(BM_SETIMAGE, IMAGE_ICON, LoadIconA(nullptr, IDI_WARNING));
        bitmap.Enable(false);
        PaintNow(bitmap);
        bitmap.LoadImageStrip();
        KPopupButton popup;
        popup.Create(ButtonIn(parent, 90));
        popup.SetMenu(IDM_TEST);
        PaintNow(parent);
    }));
}

} // namespace
