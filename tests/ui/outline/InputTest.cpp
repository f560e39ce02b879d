/*
 * Feeds mouse, keyboard, timer and drag messages to the outline and checks the selection, the
 * scroll position and the events its owner hears. OutlineInput covers clicks, keys and commands;
 * OutlineDragging makes the sample the drag source and covers moving rows. Heard empties the whole
 * event list at each call, also of events it does not return, so every expectation sees only what
 * happened since the one before. Answers placed in the fixture's map let a test refuse an event.
 */
#include "tests/ui/outline/OutlineFixture.h"

namespace {

class OutlineInput : public KOutlineFixture {
protected:
    void ClickWith(int modifier, KPoint point)
    {
        // A named local, so that the key is still down while Click runs.
        const KHeldKey held(modifier);
        Click(view, point);
    }
};

TEST_F(OutlineInput, ClicksSelectAndGlyphsToggle)
{
    Click(view, At(kValueX, 4));
    EXPECT_EQ(Rows(), "a a1 a2 a2x b* c");
    // The glyph of a row at level 2 is centred at 16 + 8 = 24. Folding a2 hides a2x and leaves the
    // selection on b.
    Click(view, At(24, 2));
    EXPECT_EQ(Rows(), "a a1 a2 b* c");
    ClickWith(VK_SHIFT, At(kNameX, 0));
    EXPECT_EQ(Rows(), "a* a1 a2 b c");

    on["CanSelect b"] = Refuse;
    Click(view, At(kNameX, 3));
    EXPECT_EQ(Rows(), "a* a1 a2 b c");
    for (const KPoint outside : {At(kNameX, 8), At(300, 0)}) {
        view.SelectRow(0, false, false);
        Click(view, outside);
        EXPECT_EQ(view.GetSelectedObject(), nullptr);
    }
}

TEST_F(OutlineInput, ShiftAndControlBuildASelectionThatARightClickKeeps)
{
    view.SetStyle(View::kMultipleSelection);
    Click(view, At(kNameX, 1));
    // Shift selects rows 1 to 3, then Control takes out row 2 and adds row 5. The right click on
    // row 3 keeps all that because the row is selected; on row 0, which is not, it selects that
    // row alone.
    ClickWith(VK_SHIFT, At(kNameX, 3));
    ClickWith(VK_CONTROL, At(kNameX, 2));
    ClickWith(VK_CONTROL, At(kNameX, 5));
    SendMouse(view, WM_RBUTTONDOWN, At(kNameX, 3));
    SendMouse(view, WM_RBUTTONUP, At(kNameX, 3));
    EXPECT_EQ(Rows(), "a a1* a2 a2x* b c*");
    EXPECT_EQ(Heard({"Menu"}), "Menu 80,74");
    SendMouse(view, WM_RBUTTONDOWN, At(kNameX, 0));
    EXPECT_EQ(Rows(), "a* a1 a2 a2x b c");
}

TEST_F(OutlineInput, KeysMoveTheCurrentRow)
{
    FillList(30);
    // Starting with no row, Up stays at -1 and Down enters at 0. A page is 11 rows: 0, 11, 22,
    // then 29 as the end of the list, and back to 18. A plain 'A' does nothing.
    const std::pair<UINT, int> steps[] = {{VK_UP, -1},   {VK_DOWN, 0},  {VK_UP, 0},     {VK_NEXT, 11}, {VK_NEXT, 22},
                                          {VK_NEXT, 29}, {VK_DOWN, 29}, {VK_PRIOR, 18}, {VK_HOME, 0},  {VK_DOWN, 1},
                                          {VK_PRIOR, 0}, {VK_END, 29},  {'A', 29},      {VK_UP, 28}};
    for (const auto& [key, row] : steps) {
        PressKey(key);
        EXPECT_EQ(view.GetCurrentRow(), row) << key;
    }
    EXPECT_EQ(FirstRow(), 20);

    PressKey(VK_APPS);
    EXPECT_EQ(Heard({"Menu"}), FormatText("Menu %d,154", 2 * GetSystemMetrics(SM_CXEDGE)).c_str());
    // 36 is the code of VK_HOME. An owner that refuses a key keeps the view from acting on it.
    on["Key 36"] = Refuse;
    PressKey(VK_HOME);
    EXPECT_EQ(view.GetCurrentRow(), 28);
    PressKey(VK_CONTROL, 'A');
    EXPECT_TRUE(view.IsRowSelected(0) && view.IsRowSelected(29));
}

TEST_F(OutlineInput, LeftAndRightFoldTheRowOrMoveTheFocusColumn)
{
    view.SelectRow(0, false, false);
    PressKey(VK_LEFT);
    EXPECT_EQ(Rows(), "a* b c");
    PressKey(VK_RIGHT);
    EXPECT_EQ(view.GetRowCount(), 6);

    view.SetStyle(View::kColumnNavigation);
    // With column navigation the arrows stop folding, as the unchanged count of 6 rows shows.
    // Position -1 is before the first column, and Left stays there.
    const std::pair<UINT, int> steps[] = {{VK_LEFT, -1}, {VK_RIGHT, 0}, {VK_RIGHT, 1}, {VK_LEFT, 0}, {VK_LEFT, -1}};
    for (const auto& [key, position] : steps) {
        PressKey(key);
        EXPECT_EQ(view.GetFocusColumn(), header.GetColumn(position));
    }
    EXPECT_EQ(view.GetRowCount(), 6);
}

TEST_F(OutlineInput, CheckBoxesAndButtonsTakeClicksAndTheSpaceBar)
{
    sample.AddControlColumns();
    view.SetStyle(View::kColumnNavigation);
    Click(view, At(kCycleBoxX, 1));
    Click(view, At(kSendX, 2));
    // No Selection is heard: a click on a box or a button works the control without selecting its
    // row.
    EXPECT_EQ(Heard({"Toggled", "Button", "Selection"}), "Toggled 1 was 0; Button down 2; Button up 2");

    // Beside the box but still in its cell, so this selects row 1 and gives the column the focus
    // that the space bar needs.
    Click(view, At(kCycleBoxX + 30, 1));
    PressKey(VK_SPACE);
    PressKey(VK_RIGHT);
    PressKey(VK_SPACE);
    EXPECT_EQ(Heard({"Toggled", "Button", "Selection"}), "Selection 1; Toggled 1 was 1; Button down 1; Button up 1");

    sample.buttonCell.SetDisabled(true);
    Click(view, At(kSendX, 2));
    EXPECT_EQ(Heard({"Button", "Selection"}), "Selection 2");
}

TEST_F(OutlineInput, SpaceHeldDownActivatesACellOnce)
{
    sample.AddControlColumns();
    view.SetStyle(View::kColumnNavigation);
    view.SelectRow(1, false, false);
    for (const uint32_t column : {Sample::kCycle, Sample::kSend}) {
        view.SetFocusColumn(&sample.Column(column));
        HoldKey(VK_SPACE, 5);
    }
    // The events prove the single activation. The tick alone would not, since any odd number of
    // toggles ends with a checked box.
    EXPECT_EQ(Heard({"Toggled", "Button"}), "Toggled 1 was 0; Button down 1; Button up 1");
    EXPECT_TRUE(Item(1).cycle->GetChecked());
}

TEST_F(OutlineInput, TellsOfHoverFocusAndEnabling)
{
    SendMouse(view, WM_MOUSEMOVE, At(kNameX, 0));
    view.SetStyle(View::kHover);
    // The row counts over its whole width, also right of the columns. The move before kHover was
    // set and the one below the last row are not reported.
    SendMouse(view, WM_MOUSEMOVE, At(300, 4));
    SendMouse(view, WM_MOUSEMOVE, At(300, 7));
    parent.Focus();
    view.Enable(false);
    EXPECT_EQ(Heard({"Hover", "Focus", "Enable"}), "Hover b; Focus off; Enable 0");
}

TEST_F(OutlineInput, ACommandGoesToTheParentAndOnlyThenToTheView)
{
    struct KParent : KWindow {
        bool OnCommand(const KCommand& command) override
        {
            *log += "parent ";
            return command.id == 1;
        }
        std::string* log = nullptr;
    };
    struct KView : View {
        bool OnCommand(const KCommand&) override
        {
            log += "view ";
            return true;
        }
        std::string log;
    };
    KParent outer;
    KView inner;
    // KParent writes into the view's log, so that one string shows the order of both. The pointer
    // must be set before a command arrives, as OnCommand does not check it.
    outer.log = &inner.log;
    outer.Create({.parent = parent});
    inner.Create({.parent = outer});

    for (const auto& [command, expected] : {std::pair(1, "parent "), std::pair(2, "parent view ")}) {
        inner.Send(WM_COMMAND, command);
        EXPECT_EQ(std::exchange(inner.log, {}), expected);
    }
}

class OutlineDragging : public KOutlineFixture {
protected:
    OutlineDragging() { view.SetDragSource(&sample); }

    void DragTo(KPoint point) { SendMouse(view, WM_MOUSEMOVE, point, MK_LBUTTON); }
    void TickWithPointerAt(KPoint point)
    {
        // A timer message carries no position, so the pointer has to be in place before it fires.
        MovePointer(view, point);
        FireTimer(view, 0);
    }
};

TEST_F(OutlineDragging, DropsInTheNearestGapAtTheLevelUnderThePointer)
{
    // The result reads gap/level, with gaps counted from 1. Points above and below the rows give
    // the first gap, 1, and the last, 7. At y 84 the gap is 5, between a2x and b: x 30 means level
    // 2, while x 80 is held at 4, one below a2x. A move of 2 pixels starts no drag.
    const std::pair<KPoint, const char*> cases[] = {
        {{kNameX, 5}, "Drop c 1/1"}, {{10, 52}, "Drop c 3/1"},  {{30, 84}, "Drop c 5/2"}, {{kNameX, 84}, "Drop c 5/4"},
        {{10, 170}, "Drop c 7/1"},   {At(24, 2), "Drop c 4/3"}, {At(kNameX + 2, 5), ""},
    };
    for (const auto& [target, expected] : cases) {
        SendMouse(view, WM_LBUTTONDOWN, At(kNameX, 5));
        DragTo(target);
        SendMouse(view, WM_LBUTTONUP, target);
        EXPECT_EQ(Heard({"Drop"}), expected);
    }
}

TEST_F(OutlineDragging, NothingIsDroppedWhenRefusedGivenUpOrForeign)
{
    auto* target = reinterpret_cast<KIDropTarget*>(view.Send(WM_APP + 10));
    // The refusal has to be the last, since it stays in force until the map is cleared after the
    // loop.
    const std::function<void()> interruptions[] = {
        [&] { target->DragLeave(nullptr); },
        [&] { SetCapture(parent), ReleaseCapture(); },
        [&] { on["CanDrop"] = Refuse; },
    };
    for (const auto& interrupt : interruptions) {
        SendMouse(view, WM_LBUTTONDOWN, At(kNameX, 5));
        DragTo(At(kNameX, 1));
        interrupt();
        // Moving on with the button down must not revive a drag that was ended.
        DragTo(At(kNameX, 0));
        SendMouse(view, WM_LBUTTONUP, At(kNameX, 0));
        EXPECT_EQ(Heard({"StartDrag", "Drop"}), "StartDrag c");
    }
    on.clear();
    // Row 2 is inside the branch of a, so a cannot go there, while c can.
    EXPECT_FALSE(target->DragOver(&Item(0), At(kNameX, 2), 1));
    EXPECT_TRUE(target->DragOver(&Item(5), At(kNameX, 2), 1));
}

TEST_F(OutlineDragging, RestingOpensABranchOrScrolls)
{
    view.ExpandRow(0, Mode::Collapse);
    SendMouse(view, WM_LBUTTONDOWN, At(kNameX, 2));
    DragTo(At(8, 0));
    TickWithPointerAt(At(8, 0));
    EXPECT_EQ(Rows(), "a a1 a2 a2x b c*");
    // Ends the first drag before the rows it refers to are replaced.
    SendMouse(view, WM_LBUTTONUP, At(8, 0));

    FillList(50);
    SendMouse(view, WM_LBUTTONDOWN, At(kNameX, 2));
    DragTo(At(kNameX, 11));
    for (int tick = 0; tick < 3; ++tick)
        TickWithPointerAt(At(kNameX, 11));
    EXPECT_EQ(FirstRow(), 3);
    DragTo({kNameX, 10});
    TickWithPointerAt({kNameX, 10});
    EXPECT_EQ(FirstRow(), 2);
}

} // namespace
