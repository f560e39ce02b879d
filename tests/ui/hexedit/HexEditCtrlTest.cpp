/*
 * Tests the hex editor as its owner sees it: scroll bars and line length, the selection set from
 * outside, colours, saved view state, and what happens when callbacks interfere. The fixture's
 * Load supplies bytes, Press and Type act as the user, and mLog collects the callbacks as words.
 * Most expected numbers rest on lines of 8 bytes with 5 lines in sight, and on one more position
 * after the last byte, where the caret may stand to append.
 */
#include "tests/ui/hexedit/HexEditTest.h"

#include "framework/window/ScrollBar.h"
#include "objectmodel/FourCC.h"
#include "objectmodel/OMUserSettings.h"
#include "tests/ui/support/Leaks.h"

#include <climits>

namespace {

TEST_F(HexEdit, RefusesNullOwnersAndIsEmptyWithoutData)
{
    EXPECT_FALSE(KHexEditCtrl().ReloadData());
    EXPECT_FALSE(mEdit->SetDataSource(nullptr));
    EXPECT_FALSE(mEdit->SetDelegate(nullptr));

    // Enough bytes for a scroll bar come first, so that the check after the reset proves its
    // removal.
    Load(Counting(800));
    EXPECT_TRUE(mEdit->Style() & WS_VSCROLL);
    // Having no data is a valid state: the reload succeeds and shows an empty control, unlike the
    // reload without a data source above.
    mData.Reset();
    EXPECT_TRUE(mEdit->ReloadData());
    EXPECT_EQ(mEdit->GetDataSize(), 0u);
    EXPECT_FALSE(mEdit->Style() & (WS_VSCROLL | WS_HSCROLL));
}

TEST_F(HexEdit, FitsItsLinesToTheRoomThatTheScrollBarLeaves)
{
    mEdit->SetBytesPerLine(0);
    // A byte takes four cells, two digits with a gap and one character of text, and a line has 12
    // cells besides. This width is thus exact for 16 bytes. The vertical scroll bar takes some of
    // it away, which leaves room for 15.
    Resize(12 + 4 * 16, 5);
    EXPECT_EQ(mEdit->GetBytesPerLine(), 16u);
    Load(Counting(800));
    EXPECT_EQ(mEdit->GetBytesPerLine(), 15u);
    EXPECT_FALSE(mEdit->Style() & WS_HSCROLL);
    // A fixed 32 bytes need 12 + 4 * 32 = 140 cells in a window of 76 at most, so now the line has
    // to scroll sideways.
    mEdit->SetBytesPerLine(32);
    EXPECT_TRUE(mEdit->Style() & WS_HSCROLL);
}

TEST_F(HexEdit, ScrollsByBarKeysAndWheel)
{
    // 101 lines, 5 of them in sight.
    Load(Counting(800));
    const KScrollBar bar(*mEdit, SB_VERT);
    const std::pair<UINT, int> requests[] = {{SB_LINEUP, 0},    {SB_LINEDOWN, 1},  {SB_PAGEDOWN, 5}, {SB_BOTTOM, 95},
                                             {SB_PAGEDOWN, 96}, {SB_LINEDOWN, 96}, {SB_PAGEUP, 92},  {SB_TOP, 0}};
    for (const auto& [request, line] : requests) {
        mEdit->Send(WM_VSCROLL, request);
        EXPECT_EQ(bar.Position(), line) << request;
    }

    mLog.clear();
    // The page keys scroll without moving the caret: two pages of 4 lines lead to 8, while the
    // caret stays at byte 0 and no caret callback comes.
    Press(VK_NEXT);
    Press(VK_NEXT);
    EXPECT_EQ(bar.Position(), 8);
    EXPECT_EQ(mEdit->GetCaretIndex(), 0u);
    EXPECT_EQ(mLog.find("caret"), std::string::npos);
    Press(VK_PRIOR);
    EXPECT_EQ(bar.Position(), 4);

    TurnWheel(*mEdit, Cell(0, 0), -2);
    EXPECT_EQ(bar.Position(), 6);
    mEdit->SetBytesPerLine(32);
    // The point lies just below the client area, on the horizontal scroll bar, where the wheel
    // scrolls sideways instead.
    TurnWheel(*mEdit, KPoint(0, mEdit->ClientRect().bottom + 2), -3);
    EXPECT_EQ(KScrollBar(*mEdit, SB_HORZ).Position(), 3);
}

TEST_F(HexEdit, ShowsTheOwnersSelectionOnlyWithoutTheFocus)
{
    Load(Counting(800));
    // With the focus in the control the selection belongs to the user, so the owner's request has
    // no effect.
    mEdit->SetSelection(400, 403);
    EXPECT_EQ(mEdit->GetSelection(), std::nullopt);

    Leave();
    mEdit->SetSelection(400, 900);
    EXPECT_EQ(mEdit->GetSelection(), (KHexRange{400, 800}));
    EXPECT_EQ(mEdit->GetActiveColumn(), HexColumn::Both);
    EXPECT_EQ(KScrollBar(*mEdit, SB_VERT).Position(), 47);

    mEdit->ClearSelection();
    EXPECT_EQ(mEdit->GetCaretIndex(), std::nullopt);
    mEdit->Focus();
    // With no caret to return to, the focus puts one at the first byte in view, 47 * 8 = 376.
    EXPECT_EQ(mEdit->GetCaretIndex(), 47u * 8);
}

TEST_F(HexEdit, PaintsEachByteInTheColoursOfItsState)
{
    constexpr COLORREF kOverLimit = RGB(183, 0, 50);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // Samples one pixel for each of the five bytes. In the hex column the step is 3 and the start
    // is the gap behind the first byte's digits, so that no ink gets in the way. The bytes are
    // spaces for the same reason in the text column.
    const auto backgrounds = [&](int firstCell, int step) {
        std::vector<COLORREF> colors;
        for (int i = 0; i < 5; ++i)
            colors.push_back(PixelAt(*mEdit, Cell(firstCell + step * i, 0)));
        return colors;
    };
    using KColors = std::vector<COLORREF>;

    Load(KBytes(5, ' '));
    mEdit->SetSizeLimit(3);
    // Changes byte 0, which turns its digits red, and leaves the caret on byte 1. Two steps of a
    // digit each lead to byte 2, and the two with Shift select bytes 2 and 3. In the active hex
    // column the highlight covers the limit's colour on byte 3; the text column still shows it.
    Type("EE");
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    Press(VK_RIGHT, VK_SHIFT);
    Press(VK_RIGHT, VK_SHIFT);
    EXPECT_EQ(backgrounds(kHexCell + 2, 3), (KColors{window, window, highlight, highlight, kOverLimit}));
    EXPECT_EQ(backgrounds(kTextCell, 1), (KColors{window, window, window, kOverLimit, kOverLimit}));
    EXPECT_TRUE(HasRedInk(kHexCell));
    EXPECT_FALSE(HasRedInk(kHexCell + 3));

    // Losing the focus commits the edit, so the red is gone, and the owner's selection then shows
    // in both columns at once.
    Leave();
    mEdit->SetSelection(1, 1);
    EXPECT_EQ(backgrounds(kHexCell + 2, 3)[1], highlight);
    EXPECT_EQ(backgrounds(kTextCell, 1)[1], highlight);
    EXPECT_FALSE(HasRedInk(kHexCell));
}

TEST_F(HexEdit, SavesAndLoadsItsViewStateWhateverItHolds)
{
    Load(Counting(800));
    const auto reload = [&](int width, int line, int cell) {
        KOMUserSettings settings;
        settings.SetInt(kId, FourCC("wdth"), width);
        settings.SetInt(kId, FourCC("posy"), line);
        settings.SetInt(kId, FourCC("posx"), cell);
        mEdit->LoadSettings(settings);
        // Clearing between loading and saving ensures that the values read back were written by
        // SaveSettings. A key that it left out would show as -1.
        settings.Clear();
        mEdit->SaveSettings(settings);
        return std::tuple(settings.GetInt(kId, FourCC("wdth"), -1), settings.GetInt(kId, FourCC("posy"), -1),
                          settings.GetInt(kId, FourCC("posx"), -1));
    };
    // Values out of range are pulled back in: negative ones become 0, and line INT_MAX becomes 96,
    // the last scroll position for 101 lines. A cell offset is dropped when lines of 8 fit the
    // window, and an absurd width turns into 0, which stands for fitting the lines to the window.
    EXPECT_EQ(reload(-1, -1, INT_MIN), std::tuple(0, 0, 0));
    EXPECT_EQ(reload(16, 20, 7), std::tuple(16, 20, 7));
    EXPECT_EQ(mEdit->GetBytesPerLine(), 16u);
    EXPECT_EQ(reload(8, INT_MAX, INT_MAX), std::tuple(8, 96, 0));
    EXPECT_EQ(reload(INT_MAX, 0, 0), std::tuple(0, 0, 0));
}

TEST_F(HexEdit, WorksInAWindowOfNoSize)
{
    Load(Counting(100));
    mEdit->Move({});
    mEdit->SetBytesPerLine(0);
    for (const UINT key : {VK_NEXT, VK_DOWN, VK_PRIOR, VK_END})
        Press(key);
    Type("AB");
    mEdit->Send(WM_PAINT);
    // The page keys leave the caret alone, so Down and End decide its place. Byte 15 is the end of
    // the second line of 8, which shows that a width of zero still gives lines of 8.
    EXPECT_EQ(Committed()[15], 0xAB);
}

TEST_F(HexEdit, SurvivesWhateverItsOwnerDoesInACallback)
{
    // The last two deeds destroy the window or the whole object while the control is still in the
    // middle of calling its owner.
    const std::function<void()> deeds[] = {
        [&] { Load({}); },         [&] { Load(Counting(1)); }, [&] { Leave(); }, [&] { mEdit->SetBytesPerLine(1); },
        [&] { mEdit->Destroy(); }, [&] { mEdit.reset(); },
    };
    // Sent straight to the control: the way through the message queue would cost many times as much.
    const auto key = [&](int code) { mEdit->Send(WM_KEYDOWN, code); };
    const auto type = [&](char character) { mEdit->Send(WM_CHAR, character); };
    const auto shortcut = [&](int code) {
        const KHeldKey control(VK_CONTROL);
        key(code);
    };
    const auto click = [&](KPoint point) { mEdit->Send(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y)); };
    const std::function<void()> steps[] = {
        [&] { shortcut(VK_END); }, [&] { type('1'); },
        [&] { type('2'); },        [&] { shortcut('V'); },
        [&] { key(VK_BACK); },     [&] { key(VK_RETURN); },
        [&] { shortcut('A'); },    [&] { type('3'); },
        [&] { Leave(); },          [&] { click(Cell(kHexCell, 1)); },
        [&] { key(VK_ESCAPE); },
    };
    PutOnClipboard(CF_TEXT, "AA BB ");

    // Each deed is done once in each callback that the steps lead to.
    for (const auto& deed : deeds) {
        // Each run does the deed in callback number turn, while calls counts the callbacks of that
        // run. If the deed was reached, calls is greater than turn and another run follows. With 3
        // callbacks, turns 0 to 2 do the deed, and turn 3 finds calls at 3, does nothing and ends
        // the loop.
        int turn = 0;
        for (int calls = 0; turn <= calls; ++turn) {
            // Callbacks during the setup must not be counted, or a deed could destroy the control
            // before the first step.
            mOnCallback = nullptr;
            Recreate();
            Load(Counting(20));
            calls = 0;
            mOnCallback = [&] { calls++ == turn ? deed() : void(); };
            for (const auto& step : steps) {
                // The deed may have removed the object or only its window, so both are checked
                // before each step.
                if (mEdit && mEdit->Exists())
                    step();
                // Up to the deed, every turn would paint the same.
                if (mEdit && calls > turn)
                    mEdit->Update();
            }
            // The callback refers to calls and turn, which end with the loop, so it must not stay
            // set.
            mOnCallback = nullptr;
            if (mEdit && mEdit->Exists()) {
                EXPECT_LE(mEdit->GetCaretIndex().value_or(0), mEdit->GetDataSize());
            }
        }
        // Guards against a test that passes because hardly any callbacks were reached.
        EXPECT_GT(turn, 20);
    }
}

// Changing the column from inside the caret callback must not cause a second one. Otherwise an
// owner that reacts this way could call itself without end.
TEST_F(HexEdit, DoesNotReportWhatTheOwnerDoesOnHearingOfTheCaret)
{
    Load(Counting(20));
    mLog.clear();
    mOnCallback = [&] {
        if (mLog.ends_with("caret "))
            mEdit->SetActiveColumn(HexColumn::Text);
    };
    Press(VK_RIGHT);
    EXPECT_EQ(mLog, "key caret ");
}

TEST_F(HexEdit, LeaksNothing)
{
    // The body goes through a whole life of the control, painting included, and ends with its
    // removal, so that nothing still in use counts as a leak.
    EXPECT_TRUE(LeaksNothing([&] {
        Recreate();
        Load(Counting(100));
        PaintNow(*mEdit);
        mEdit.reset();
    }));
}

} // namespace
