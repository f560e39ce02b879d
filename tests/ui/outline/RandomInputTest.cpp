// Random input, with an owner that does its worst from inside every callback.

#include "tests/ui/outline/OutlineFixture.h"

#include <random>

namespace {

// Supplies the random choices, all drawn from one generator, so that a seed fixes the whole
// sequence. SendInput plays the user and Meddle the program that owns the view; Rebuild restores a
// view that Meddle has emptied or destroyed.
class OutlineRandomInput : public KOutlineFixture {
protected:
    // From 0 to limit - 1. The limit must be above zero, so callers check for empty lists first.
    int Below(int limit) { return static_cast<int>(mRandom() % limit); }
    template <class T, size_t Count>
    T OneOf(const T (&choices)[Count])
    {
        return choices[Below(Count)];
    }
    // With six rows this gives -1 to 7: no row, every real one and two past the end.
    int AnyRow() { return Below(view.GetRowCount() + 3) - 1; }
    KOMColumn* AnyColumn() { return header.GetColumn(Below(6)); }

    void Rebuild()
    {
        view.Destroy();
        sample.Create({.parent = parent, .rect = {0, 0, 400, 178}, .id = kViewId});
        sample.AddControlColumns();
        view.SetDragSource(&sample);
        header.SetStyle(Below(4));
        view.Focus();
    }

    void ChangeItems()
    {
        // The first child may be null, as the resize below can leave empty entries, so it is
        // tested before use.
        KSampleItem& branch = root.children.empty() || Below(2) || !root.children[0] ? root : *root.children[0];
        if (Below(3) == 0 && !branch.children.empty())
            branch.children.erase(branch.children.begin() + Below(static_cast<int>(branch.children.size())));
        else if (branch.children.size() < 12)
            branch.Add(std::to_string(Below(100)), "v");
        else
            branch.children.resize(Below(14));
    }

    void Meddle()
    {
        switch (Below(12)) {
        case 0: view.ReloadRow(AnyRow()); break;
        case 1: view.SelectRange(AnyRow(), AnyRow(), Below(2), Below(2)); break;
        case 2: view.ExpandRow(AnyRow(), Mode::Toggle); break;
        case 3: view.EditCell(AnyRow(), AnyColumn(), Below(2) ? 'x' : 0); break;
        case 4: view.EndEdit(Below(2)); break;
        case 5: view.SetStyle(Below(64)); break;
        case 6: sample.listEditor.SetEditable(Below(2)); break;
        case 7: view.Move({0, 0, Below(5) * 100, Below(5) * 45}); break;
        case 8:
            // Kept rare, at 1 in 96 calls, because it forces a rebuild.
            if (Below(8) == 0)
                Below(2) ? header.RemoveAllColumns() : view.Destroy();
            break;
        default: ChangeItems(), view.ReloadData();
        }
    }

    void SendInput()
    {
        constexpr UINT kMouse[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MOUSEMOVE, WM_RBUTTONDOWN};
        constexpr UINT kKeys[] = {VK_UP,  VK_DOWN,  VK_LEFT, VK_RIGHT,  VK_NEXT,
                                  VK_END, VK_SPACE, VK_F2,   VK_RETURN, VK_ESCAPE};
        // Reaches 10 pixels past the edges of the 400 by 178 view, to hit the outside as well.
        const KPoint point(Below(420) - 10, Below(200) - 10);
        switch (Below(8)) {
        case 0: SendMouse(header, OneOf(kMouse), point); break;
        case 1: view.Send(Below(2) ? WM_VSCROLL : WM_HSCROLL, Below(SB_ENDSCROLL)); break;
        case 2: view.Send(WM_TIMER, 0); break;
        case 3:
        case 4: PressKey(OneOf(kKeys)); break;
        default: SendMouse(view, OneOf(kMouse), point);
        }
    }

private:
    // The fixed seed 1 makes a failing step come back on the next plain run.
    std::mt19937 mRandom{GTEST_FLAG_GET(shuffle) ? unsigned(testing::UnitTest::GetInstance()->random_seed()) : 1};
};

/// Run with --gtest_shuffle and --gtest_repeat for other sequences.
TEST_F(OutlineRandomInput, LeavesRowsAndEditorsInOrder)
{
    int depth = 0;
    int mischief = 0;
    sample.listener = [&](const std::string& event) {
        // Events beginning with Get or Rows have a chance of 1 in 60, others of 1 in 2. At most
        // two calls of Meddle nest.
        if (mischief > 0 && depth < 2 && Below(event.starts_with("Get") || event.starts_with("Rows") ? 60 : 2) == 0) {
            // Counted before Meddle runs, since its own events come back into this listener.
            --mischief;
            ++depth;
            Meddle();
            --depth;
        }
        return Below(5) != 0;
    };

    for (int step = 0; step < 600; ++step) {
        // Keeps the listener from tearing the view down again while it is being rebuilt.
        mischief = 0;
        if (header.GetColumnCount() == 0 || !view.Exists())
            Rebuild();
        mischief = 3;
        Below(4) ? SendInput() : Meddle();

        // Also holds for an empty view, with current row -1 and count 0.
        ASSERT_LT(view.GetCurrentRow(), view.GetRowCount()) << step;
        ASSERT_EQ(view.IsEditing(), sample.textEditor.Exists() || sample.listEditor.Exists()) << step;
        if (const KOMCellEditor* editor = view.GetActiveEditor()) {
            ASSERT_EQ(editor->GetItem(), view.GetRowObject(editor->GetRow())) << step;
            ASSERT_GE(header.IndexOf(editor->GetColumn()), 0) << step;
        }
    }
    // The listener refers to locals of this test and must not outlive them.
    sample.listener = {};
}

} // namespace
