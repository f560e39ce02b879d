#include "ui/controls/MACAddressCtrl.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/Leaks.h"
#include "tests/ui/support/TestWindow.h"

namespace {

struct MACAddressCtrl : testing::Test {
    static constexpr UINT kId = 15;

    MACAddressCtrl() { Create(); }

    void Create()
    {
        control.Create({.parent = parent, .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP, .id = kId});
        control.CreateFields();
        control.Move({0, 0, 180, 22});
        control.EnableChangeNotify(false);
        control.SetAddress(0xFFFF'1234'5678'9ABC);
        control.EnableChangeNotify(true);
    }

    static UINT FocusedField() { return KWindowHandle(GetFocus()).ControlId(); }

    KTestWindow parent;
    KMACAddressCtrl control;
};

TEST_F(MACAddressCtrl, ShowsAndReadsSixBytesAndReportsEachChangedOne)
{
    EXPECT_EQ(control.Item(1).Text() + control.Item(6).Text(), "12BC");
    EXPECT_EQ(control.GetAddress(), 0x1234'5678'9ABCU);

    control.SetAddress(0x0034'5678'9A01);
    PumpMessages();
    const std::vector<KMessage> notices = parent.Received(KMACAddressCtrl::kChangedMessage);
    ASSERT_EQ(notices.size(), 2U);
    EXPECT_EQ(notices[0].wParam, reinterpret_cast<WPARAM>(&control));

    control.Item(2).SetText("");
    control.Item(3).SetText("zz");
    EXPECT_EQ(control.GetAddress(~0ULL), 0x00FF'FF78'9A01U);
}

TEST_F(MACAddressCtrl, TakesHexDigitsAndMovesOnWhenAFieldIsFullOrAtAColon)
{
    control.Focus();
    Type("01:2g 3a:bC");
    EXPECT_EQ(control.GetAddress(), 0x0123'0ABC'9ABCU);
    EXPECT_EQ(control.Item(4).Text(), "bC");
    EXPECT_EQ(FocusedField(), 5U);
}

TEST_F(MACAddressCtrl, KeysCrossFieldsAtTheirEnds)
{
    control.Focus();
    const std::pair<int, UINT> steps[] = {{VK_HOME, 1}, {VK_LEFT, 1},  {VK_END, 1},  {VK_RIGHT, 2}, {VK_BACK, 1},
                                          {VK_UP, 2},   {VK_RIGHT, 2}, {VK_LEFT, 2}, {VK_DOWN, 1}};
    for (const auto& [key, field] : steps) {
        PressKey(key);
        EXPECT_EQ(FocusedField(), field) << key;
    }
    EXPECT_EQ(control.GetAddress(), 0x1234'5678'9ABCU);
    EXPECT_EQ(parent.CommandCount(kId, EN_KILLFOCUS), 0);
}

TEST_F(MACAddressCtrl, IsOneTabStopAndReportsWhenTheFocusLeaves)
{
    KEditCtrl others[2];
    for (KEditCtrl& other : others)
        other.Create({.parent = parent, .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP});
    control.Item(3).Focus();
    PressKey(VK_TAB);
    EXPECT_TRUE(others[0].HasFocus());
    EXPECT_EQ(parent.CommandCount(kId, EN_KILLFOCUS), 1);

    PressKey(VK_SHIFT, VK_TAB);
    EXPECT_EQ(FocusedField(), 1U);
    PressKey(VK_SHIFT, VK_TAB);
    EXPECT_TRUE(others[1].HasFocus());
}

TEST_F(MACAddressCtrl, LeaksNothing)
{
    EXPECT_TRUE(LeaksNothing([&] {
        control.Destroy();
        Create();
        PaintNow(control);
    }));
}

} // namespace
