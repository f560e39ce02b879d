#include "framework/window/Dialog.h"
#include "tests/ui/controls/TestIds.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/Leaks.h"
#include "tests/ui/support/TestWindow.h"
#include "ui/tooltip/InPlaceToolTipParent.h"

namespace {

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kHideTimer = 2;

/// A dialog with help for its controls, and with one cell of text below them.
struct KOwner : KDialog, KInPlaceToolTipParent, KInPlaceToolTipParent::KIInPlaceToolTipChild {
    static constexpr KRect kCell{20, 100, 70, 116};

    explicit KOwner(HWND parent) : KDialog(IDD_TEST)
    {
        Create(parent);
        KToolTipParent::Attach(*this);
        KInPlaceToolTipParent::Attach(*this);
    }

    std::span<const KToolTipEntry> GetToolTipTable() override
    {
        static constexpr KToolTipEntry kTable[] = {
            {IDC_TEST_BUTTON, IDS_TEST_MISSING}, {IDC_TEST_NAME, IDS_TEST_MISSING}, {IDC_TEST_NAME, IDS_TEST_NAME}};
        return kTable;
    }
    KOwner* GetInPlaceChild(KPoint point) override { return kCell.Contains(point) ? this : nullptr; }
    KText GetToolTipText() const override { return {cellText}; }
    KRect GetToolTipRect() const override { return textRect; }

    void RestOn(UINT control)
    {
        MovePointer(*this, Item(control).Bounds().Center());
        FireTimer(*this, kShowTimer);
    }

    LRESULT OnMessage(const KMessage& message) override
    {
        if (message.id >= WM_LBUTTONDOWN && message.id <= WM_MBUTTONDBLCLK)
            clicks.push_back(message.id);
        if (message.id == WM_MOUSEMOVE)
            moves.push_back(message.Point());
        return KDialog::OnMessage(message);
    }

    std::string cellText = "A text that is far too long for its cell";
    /// Where the cell's text lies in it.
    KRect textRect = kCell;
    /// The mouse buttons' messages that the dialog itself got.
    std::vector<UINT> clicks;
    /// Where the moves that the dialog itself got went.
    std::vector<KPoint> moves;
};

/// What the system does when the pointer leaves a window that asked to hear of it.
void Leave(KWindowHandle window)
{
    TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_CANCEL | TME_LEAVE, .hwndTrack = window};
    TrackMouseEvent(&request);
    window.Send(WM_MOUSELEAVE);
}

/// The window whose leave the system tracks, if any.
HWND TrackedWindow()
{
    TRACKMOUSEEVENT query{.cbSize = sizeof query, .dwFlags = TME_QUERY};
    TrackMouseEvent(&query);
    return query.hwndTrack;
}

/// Counts the times that a window is shown or hidden, however briefly.
class KVisibilityChanges {
public:
    explicit KVisibilityChanges(HWND window)
        : mHook(SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId()))
    {
        sWindow = window;
        sCount = 0;
    }
    KVisibilityChanges(const KVisibilityChanges&) = delete;
    KVisibilityChanges& operator=(const KVisibilityChanges&) = delete;
    ~KVisibilityChanges() { UnhookWindowsHookEx(mHook); }

    int Count() const { return sCount; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && sent.hwnd == sWindow && sent.message == WM_WINDOWPOSCHANGED &&
            (reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)))
            ++sCount;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline HWND sWindow = nullptr;
    static inline int sCount = 0;
    HHOOK mHook;
};

struct ToolTip : testing::Test {
    /// As a label cell's image lies before its text.
    static constexpr int kImageWidth = 20;

    /// Gives the cell an image, and moves the dialog so near to the screen's right edge that the cell's tip moves left
    /// by that much over the image.
    void BringCellToScreenEdge(int overlap)
    {
        owner.textRect.left += kImageWidth;
        const KClientDC dc(owner);
        const KSelectedObject font(dc, DefaultGuiFont());
        // The tip is 4 pixels wider than its text, and ends one pixel inside the work area.
        const int tipWidth = dc.MeasureText(owner.cellText).cx + 4;
        const int textLeft = owner.ToScreen(owner.textRect.TopLeft()).x;
        const KRect screen = WorkAreaAt(owner.ToScreen(KOwner::kCell.TopLeft()));
        parent.Move(parent.WindowRect().Moved(screen.right - 1 - tipWidth + overlap - textLeft, 0));
    }

    KTestWindow parent;
    KOwner owner{parent};
    const KBitmapToolTip& tip = owner.GetToolTip();
};

TEST_F(ToolTip, ShowsAControlsTextUntilThePointerLeavesItOrTimeIsUp)
{
    owner.RestOn(IDC_TEST_NAME);
    EXPECT_TRUE(tip.IsVisible());
    EXPECT_EQ(tip.Text(), "Your name");
    MovePointer(owner, owner.Item(IDC_TEST_NAME).Bounds().TopLeft());
    EXPECT_TRUE(tip.IsVisible());

    owner.RestOn(IDC_TEST_BUTTON);
    EXPECT_FALSE(tip.IsVisible());

    owner.RestOn(IDC_TEST_NAME);
    FireTimer(tip, kHideTimer);
    EXPECT_FALSE(tip.IsVisible());
    owner.RestOn(IDC_TEST_NAME);
    EXPECT_FALSE(tip.IsVisible()) << "the pointer hasn't moved";
}

TEST_F(ToolTip, FitsItsLinesAndStaysOnTheScreen)
{
    const KRect screen = WorkAreaAt({});
    owner.ShowTipAt(true, owner, {0, 0, 5, 5}, {10, 10}, {"outside"});
    EXPECT_FALSE(tip.IsVisible());
    owner.ShowTipAt(true, owner, {}, owner.ToClient(KPoint(screen.right - 2, 10)), {"a", "b", "c"});

    const KClientDC dc(owner);
    const KSelectedObject font(dc, DefaultGuiFont());
    const KSize text = dc.MeasureText("a\nb\nc");
    EXPECT_EQ(tip.WindowRect().Size(), KSize(text.cx + 5, text.cy + 12));
    EXPECT_EQ(tip.WindowRect().right, screen.right - 1);
    EXPECT_GT(tip.WindowRect().top, 10);
}

TEST_F(ToolTip, PassesAClickToTheWindowBelow)
{
    owner.ShowTipAt(true, owner, {}, {500, 400}, {"text"});
    const KPoint below = parent.ToClient(tip.ToScreen(KPoint(3, 3)));
    SendMouse(tip, WM_RBUTTONDOWN, {3, 3});
    EXPECT_FALSE(tip.IsVisible());
    ASSERT_EQ(parent.Received(WM_RBUTTONDOWN).size(), 1U);
    EXPECT_EQ(parent.Received(WM_RBUTTONDOWN)[0].Point(), below);
}

TEST_F(ToolTip, PassesTheWheelToTheWindowBelow)
{
    for (const UINT wheel : {WM_MOUSEWHEEL, WM_MOUSEHWHEEL}) {
        owner.ShowTipAt(true, owner, {}, {500, 400}, {"text"});
        ASSERT_TRUE(tip.IsVisible());
        const KPoint onScreen = tip.ToScreen(KPoint(3, 3));
        SendMouse(tip, wheel, onScreen, MAKEWPARAM(0, -WHEEL_DELTA));
        EXPECT_FALSE(tip.IsVisible());
        const std::vector<KMessage> received = parent.Received(wheel);
        ASSERT_EQ(received.size(), 1U) << wheel;
        EXPECT_EQ(received[0].WheelDelta(), -WHEEL_DELTA);
        EXPECT_EQ(received[0].Point(), onScreen);
    }
}

TEST_F(ToolTip, JoinsTwoPressesIntoADoubleClickWhenTheCellsTipTookOne)
{
    const KInPlaceToolTip& inPlace = owner.GetInPlaceToolTip();
    const KPoint cell = KOwner::kCell.Center();
    const KPoint away = cell.Moved(GetSystemMetrics(SM_CXDOUBLECLK), 0);
    // A press goes to the tip while it is there, and the tip is back as soon as the pointer moves over the cell. When
    // a press on the tip comes after another one there, it is a double click of the tip's own.
    const struct {
        UINT first;
        bool firstOnTip;
        UINT second;
        bool secondOnTip;
        KPoint secondAt;
        std::vector<UINT> expected;
    } cases[] = {
        {WM_LBUTTONDOWN, true, WM_LBUTTONDOWN, false, cell, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
        {WM_RBUTTONDOWN, true, WM_RBUTTONDBLCLK, true, cell, {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK}},
        {WM_LBUTTONDOWN, false, WM_LBUTTONDOWN, true, cell, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
        {WM_LBUTTONDOWN, true, WM_LBUTTONDOWN, false, away, {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
        {WM_LBUTTONDOWN, true, WM_RBUTTONDOWN, false, cell, {WM_LBUTTONDOWN, WM_RBUTTONDOWN}},
        {WM_LBUTTONDOWN, false, WM_LBUTTONDOWN, false, cell, {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
    };
    for (const auto& [first, firstOnTip, second, secondOnTip, secondAt, expected] : cases) {
        const auto press = [&](UINT id, bool onTip, KPoint point) {
            MovePointer(owner, point);
            if (!onTip)
                return SendMouse(owner, id, point);
            ASSERT_TRUE(inPlace.IsVisible());
            SendMouse(inPlace, id, inPlace.ToClient(owner.ToScreen(point)));
        };
        owner.clicks.clear();
        press(first, firstOnTip, cell);
        press(second, secondOnTip, secondAt);
        EXPECT_EQ(owner.clicks, expected) << first << firstOnTip << " " << second << secondOnTip;
        // So that the next case starts anew.
        SendMouse(owner, WM_MBUTTONDOWN, {0, 0});
    }
}

TEST_F(ToolTip, JoinsTwoPressesAcrossTheWrapOfTheTickCount)
{
    const KMessage press{WM_LBUTTONDOWN};
    const KPoint point = owner.ToScreen(KOwner::kCell.Center());
    const uint32_t late = GetDoubleClickTime() + 1;
    const struct {
        uint32_t first;
        uint32_t second;
        UINT expected;
    } cases[] = {
        // The message time is a LONG, which passes from its largest value to its smallest.
        {0x7FFFFFF0, 0x80000010, WM_LBUTTONDBLCLK},
        {0x7FFFFFF0, 0x7FFFFFF0 + late, WM_LBUTTONDOWN},
        // The tick count wraps to 0.
        {0xFFFFFFF0, 0x00000010, WM_LBUTTONDBLCLK},
        {0xFFFFFFF0, 0xFFFFFFF0 + late, WM_LBUTTONDOWN},
        // An earlier second press is no double click either.
        {0x00000010, 0xFFFFFFF0, WM_LBUTTONDOWN},
    };
    for (const auto& [first, second, expected] : cases) {
        KDoubleClickJoiner clicks;
        clicks.Join(owner, press, point, true, first);
        EXPECT_EQ(clicks.Join(owner, press, point, false, second), expected) << std::hex << first << " " << second;
    }
}

TEST_F(ToolTip, GoesWhenThePointerOverItLeavesTheCell)
{
    const KInPlaceToolTip& inPlace = owner.GetInPlaceToolTip();
    MovePointer(owner, KOwner::kCell.Center());
    // Only the tip sees these moves: the system's pointer rests in the cell. Its text fits by now, so the tip doesn't
    // come back there once it is gone.
    owner.cellText = "Fits";
    owner.moves.clear();
    const auto moveOnTip = [&](KPoint point) {
        SendMouse(inPlace, WM_MOUSEMOVE, inPlace.ToClient(owner.ToScreen(point)));
    };
    moveOnTip(KOwner::kCell.BottomRight().Moved(-2, -2));
    EXPECT_TRUE(inPlace.IsVisible());
    EXPECT_TRUE(owner.moves.empty());

    const KPoint outside = KOwner::kCell.BottomRight().Moved(10, -2);
    ASSERT_TRUE(inPlace.Covers(owner.ToScreen(outside)));
    moveOnTip(outside);
    EXPECT_FALSE(inPlace.IsVisible());
    // The system may tell the owner of the resting pointer after that, as the tip is gone.
    ASSERT_FALSE(owner.moves.empty());
    EXPECT_EQ(owner.moves.front(), outside);
}

TEST_F(ToolTip, StaysWhenTheOwnerLosesThePointerToIt)
{
    const KInPlaceToolTip& inPlace = owner.GetInPlaceToolTip();
    MovePointer(owner, KOwner::kCell.Center());
    // On the tip, as the pointer is there.
    Leave(owner);
    EXPECT_TRUE(inPlace.IsVisible());
    // Over the tip the tip itself asks.
    MovePointer(owner, KOwner::kCell.TopLeft().Moved(-5, 0));
    EXPECT_EQ(TrackedWindow(), owner.Handle()) << "the next move over the owner asks again";

    MovePointer(owner, KOwner::kCell.Center());
    const KPoint below = owner.WindowRect().BottomRight().Moved(-10, 10);
    SetCursorPos(below.x, below.y);
    Leave(owner);
    EXPECT_FALSE(inPlace.IsVisible());
}

TEST_F(ToolTip, FollowsThePointerOutOfItself)
{
    const KInPlaceToolTip& inPlace = owner.GetInPlaceToolTip();
    const KPoint cell = owner.ToScreen(KOwner::kCell.Center());
    const struct {
        KPoint pointer;
        bool stays;
    } cases[] = {
        {cell, true},
        {owner.ToScreen(KOwner::kCell.TopLeft().Moved(-5, 0)), false},
        {owner.WindowRect().BottomRight().Moved(-10, 10), false},
    };
    for (const auto& [pointer, stays] : cases) {
        MovePointer(owner, KOwner::kCell.Center());
        Leave(owner);
        SendMouse(inPlace, WM_MOUSEMOVE, inPlace.ToClient(cell));
        ASSERT_EQ(TrackedWindow(), inPlace.Handle()) << "the owner's tracking ended with the pointer on the tip";
        SetCursorPos(pointer.x, pointer.y);
        Leave(inPlace);
        EXPECT_EQ(inPlace.IsVisible(), stays) << pointer.x << "," << pointer.y;
    }
}

TEST_F(ToolTip, DoesNotHideAndShowAgainAndAgainOverItsCellBesideTheText)
{
    const KInPlaceToolTip& inPlace = owner.GetInPlaceToolTip();
    BringCellToScreenEdge(kImageWidth);
    const KPoint onText = owner.textRect.TopLeft().Moved(2, 8);
    MovePointer(owner, onText);
    ASSERT_TRUE(inPlace.IsVisible());
    ASSERT_TRUE(inPlace.Covers(owner.ToScreen(KOwner::kCell.TopLeft())));

    const KVisibilityChanges changes(inPlace);
    for (int x = KOwner::kCell.left + 2; x < owner.textRect.left; x += 4) {
        const KPoint point(x, onText.y);
        const KPoint onScreen = owner.ToScreen(point);
        // As the system tells the window under the pointer, again as soon as the tip comes or goes there.
        for (int round = 0; round < 3; ++round) {
            if (inPlace.Covers(onScreen)) {
                SetCursorPos(onScreen.x, onScreen.y);
                SendMouse(inPlace, WM_MOUSEMOVE, inPlace.ToClient(onScreen));
            } else {
                MovePointer(owner, point);
            }
        }
    }
    EXPECT_EQ(changes.Count(), 1) << "hidden once";
    EXPECT_FALSE(inPlace.IsVisible());

    MovePointer(owner, onText);
    EXPECT_TRUE(inPlace.IsVisible()) << "back over the text";
}

TEST_F(ToolTip, NeverComesBackUnderThePointerBesideItsTextWhateverTheOrderOfMessages)
{
    const KInPlaceToolTip& inPlace = owner.GetInPlaceToolTip();
    BringCellToScreenEdge(kImageWidth / 2);
    const KPoint onText = owner.textRect.TopLeft().Moved(2, 8);
    const KPoint underTip = onText.Moved(-kImageWidth / 4 - 2, 0);
    const KPoint besideTip = KOwner::kCell.TopLeft().Moved(2, 8);
    const KPoint away(5, 5);

    // From elsewhere straight onto the image where the tip would lie: the owner hears of the resting pointer again and
    // again, and the tip never comes. Beside that, it does.
    MovePointer(owner, onText);
    MovePointer(owner, away);
    ASSERT_TRUE(inPlace.Exists() && !inPlace.IsVisible());
    {
        const KVisibilityChanges changes(inPlace);
        for (int round = 0; round < 3; ++round)
            MovePointer(owner, underTip);
        EXPECT_EQ(changes.Count(), 0);
    }
    MovePointer(owner, away);
    MovePointer(owner, besideTip);
    EXPECT_TRUE(inPlace.IsVisible()) << "beside the text but not under the tip";
    EXPECT_FALSE(inPlace.Covers(owner.ToScreen(besideTip)));

    // From the text onto the image under the tip. The tip hears of the move, and the owner loses the pointer to the
    // tip; the system may tell the two in either order, and tells the owner of the resting pointer once the tip is
    // gone.
    for (const bool ownerLeavesFirst : {false, true}) {
        const char* const order = ownerLeavesFirst ? "the owner's leave first" : "the tip's move first";
        MovePointer(owner, away);
        MovePointer(owner, onText);
        ASSERT_TRUE(inPlace.IsVisible());
        const KPoint onScreen = owner.ToScreen(underTip);
        ASSERT_TRUE(inPlace.Covers(onScreen));

        const KVisibilityChanges changes(inPlace);
        for (int round = 0; round < 3; ++round) {
            SetCursorPos(onScreen.x, onScreen.y);
            if (ownerLeavesFirst)
                Leave(owner);
            if (inPlace.Covers(onScreen))
                SendMouse(inPlace, WM_MOUSEMOVE, inPlace.ToClient(onScreen));
            if (!ownerLeavesFirst)
                Leave(owner);
            MovePointer(owner, underTip);
        }
        EXPECT_EQ(changes.Count(), 1) << "hidden once, " << order;
        MovePointer(owner, besideTip);
        EXPECT_FALSE(inPlace.IsVisible()) << "still off its text, " << order;
        MovePointer(owner, onText);
        EXPECT_TRUE(inPlace.IsVisible()) << "back over the text, " << order;
    }
}

TEST_F(ToolTip, CoversACellOnlyWhileItsTextIsCutOffAndThePointerIsThere)
{
    const KInPlaceToolTip& inPlace = owner.GetInPlaceToolTip();
    MovePointer(owner, KOwner::kCell.Center());
    EXPECT_TRUE(inPlace.IsVisible());
    EXPECT_EQ(inPlace.WindowRect().TopLeft(), owner.ToScreen(KOwner::kCell.TopLeft()));

    owner.cellText = "Fits";
    MovePointer(owner, KOwner::kCell.TopLeft());
    EXPECT_FALSE(inPlace.IsVisible());
}

TEST_F(ToolTip, GoesWithItsOwnersWindowAndLeaksNothing)
{
    owner.Destroy();
    EXPECT_FALSE(tip.Exists() || owner.GetInPlaceToolTip().Exists());
    EXPECT_TRUE(LeaksNothing([&] {
        KOwner another(parent);
        another.RestOn(IDC_TEST_NAME);
        MovePointer(another, KOwner::kCell.Center());
    }));
}

} // namespace
