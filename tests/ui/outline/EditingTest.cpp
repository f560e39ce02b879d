#include "tests/ui/outline/OutlineFixture.h"

#include "objectmodel/OMHexDecFormatter.h"

namespace {

class OutlineEditing : public KOutlineFixture {
protected:
    OutlineEditing() { sample.AddControlColumns(); }

    bool Edit(int row, uint32_t column, uint8_t start = 0) { return view.EditCell(row, &sample.Column(column), start); }
    std::string ValueOf(int row) const { return Item(row).value->ToText().c_str(); }
    std::pair<int, int> Selection() const { return {text.Selection().start, text.Selection().end}; }

    KOMTextEditor& text = sample.textEditor;
    KOMDropListEditor& list = sample.listEditor;
};

TEST_F(OutlineEditing, OpensOverTheCellWithItsFormattedTextSelected)
{
    KOMHexDecFormatter formatter;
    formatter.SetHexBase();
    formatter.SetPrefixPadding();
    formatter.SetWidth(4);
    sample.Column(Sample::kValue).GetLabelCell()->SetFormatter(&formatter);
    Item(4).value = MakeRef<KOMNumber>(26);

    ASSERT_TRUE(Edit(4, Sample::kValue));
    EXPECT_EQ(text.Bounds(), KRect(102, 82, 200, 98));
    EXPECT_EQ(text.Text(), "0x001A");
    EXPECT_EQ(Selection(), std::pair(0, 6));
    EXPECT_TRUE(text.HasFocus());
    EXPECT_FALSE(Edit(5, Sample::kMode));
    EXPECT_TRUE(view.EndEdit(false));
    EXPECT_FALSE(view.EndEdit(false));

    ASSERT_TRUE(Edit(4, Sample::kValue, '7'));
    EXPECT_EQ(text.Text(), "7");
    EXPECT_EQ(Selection(), std::pair(1, 1));
    view.EndEdit(false);
    sample.Column(Sample::kValue).GetLabelCell()->SetFormatter(nullptr);
}

TEST_F(OutlineEditing, OpensByDoubleClickF2AndASecondClickInEditableColumnsOnly)
{
    view.SetStyle(View::kClickToEdit | View::kColumnNavigation);
    for (const auto& [x, editable] : {std::pair(kNameX, false), std::pair(kValueX, true)}) {
        Click(view, At(x, 4));
        EXPECT_FALSE(view.IsEditing());
        Click(view, At(x, 4));
        EXPECT_EQ(view.EndEdit(false), editable);
        PressKey(VK_F2);
        EXPECT_EQ(view.EndEdit(false), editable);
        SendMouse(view, WM_LBUTTONDBLCLK, At(x, 4));
        EXPECT_EQ(view.EndEdit(false), editable);
        EXPECT_EQ(Heard({"DoubleClick"}), "DoubleClick 4");
    }
}

TEST_F(OutlineEditing, ARefusalLeavesNoEditor)
{
    for (const char* question : {"CanEditItem", "CanEdit b"}) {
        on = {{question, Refuse}};
        EXPECT_FALSE(Edit(4, Sample::kValue));
        EXPECT_FALSE(view.IsEditing() || text.Exists());
    }
    on = {{"Fill", Refuse}};
    EXPECT_FALSE(Edit(4, Sample::kMode));
    EXPECT_FALSE(view.IsEditing() || list.Exists());
    EXPECT_EQ(Heard({"Commit"}), "");

    FillList(50);
    EXPECT_FALSE(Edit(30, Sample::kValue));
    EXPECT_FALSE(Edit(kNoRow, Sample::kValue));
}

TEST_F(OutlineEditing, EveryWayOutButEscapeCommitsOnce)
{
    FillList(50);
    const std::pair<std::function<void()>, bool> exits[] = {
        {[&] { PressKey(VK_RETURN); }, true},
        {[&] { PressKey(VK_TAB); }, true},
        {[&] { PressKey(VK_ESCAPE); }, false},
        {[&] { view.Send(WM_KEYDOWN, VK_ESCAPE); }, false},
        {[&] { view.Focus(); }, true},
        {[&] { Click(view, At(kNameX, 1)); }, true},
        {[&] { view.Send(WM_VSCROLL, SB_LINEDOWN); }, true},
        {[&] { TurnWheel(view, {}, -1); }, true},
    };
    for (const auto& [leave, commits] : exits) {
        ASSERT_TRUE(Edit(4, Sample::kValue));
        text.SetText("new");
        leave();
        EXPECT_EQ(Heard({"Commit", "Selection"}), commits ? "Commit 4=new" : "");
        EXPECT_FALSE(view.IsEditing() || text.Exists());
        EXPECT_TRUE(view.HasFocus());
    }
}

TEST_F(OutlineEditing, ARejectedTextStaysInTheEditorAndOutOfTheValue)
{
    on["Commit"] = Refuse;
    ASSERT_TRUE(Edit(4, Sample::kValue));
    text.SetText("bad");
    PressKey(VK_RETURN);
    parent.Focus();
    EXPECT_TRUE(view.EndEdit(true));
    EXPECT_TRUE(view.IsEditing() && text.HasFocus());
    EXPECT_EQ(Selection(), std::pair(0, 3));
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(view.IsEditing());
    EXPECT_EQ(ValueOf(4), "1");
}

TEST_F(OutlineEditing, WithoutDelegatesTheValuesTakeTheInput)
{
    text.SetDelegate(nullptr);
    list.SetDelegate(nullptr);
    Edit(4, Sample::kValue);
    text.SetText("typed");
    PressKey(VK_RETURN);
    EXPECT_EQ(ValueOf(4), "typed");

    ASSERT_TRUE(Edit(4, Sample::kMode));
    EXPECT_EQ(std::pair(list.Count(), list.Selection()), std::pair(3, 0));
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    EXPECT_EQ(Item(4).mode->GetInt(), 20);
}

TEST_F(OutlineEditing, AListCommitsWhenItClosesUpOrLosesTheFocus)
{
    const std::pair<std::function<void()>, const char*> exits[] = {
        {[&] { PressKey(VK_ESCAPE); }, ""},
        {[&] { list.Send(CB_SHOWDROPDOWN, FALSE); }, "Commit b=Cyclic"},
        {[&] { view.Focus(); }, "Commit b=Cyclic"},
    };
    for (const auto& [leave, expected] : exits) {
        ASSERT_TRUE(Edit(4, Sample::kMode));
        EXPECT_TRUE(list.Send(CB_GETDROPPEDSTATE));
        list.Select(2);
        leave();
        PumpMessages();
        EXPECT_EQ(Heard({"Commit"}), expected);
        EXPECT_FALSE(view.IsEditing() || list.Exists());
        EXPECT_TRUE(view.HasFocus());
    }
}

TEST_F(OutlineEditing, AnEditableListTakesTypedText)
{
    list.SetEditable(true);
    on["Commit b=x"] = Refuse;
    ASSERT_TRUE(Edit(4, Sample::kMode));
    PumpMessages();
    EXPECT_EQ(list.Text(), "Off");
    for (const char* keys : {"x", "30"}) {
        ASSERT_TRUE(view.IsEditing());
        Type(keys);
        PressKey(VK_RETURN);
    }
    EXPECT_EQ(Heard({"Commit"}), "Commit b=x; Commit b=30");
    EXPECT_FALSE(view.IsEditing());

    ASSERT_TRUE(Edit(4, Sample::kMode));
    Type("10");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(Item(4).mode->GetInt(), 30);
    EXPECT_FALSE(view.IsEditing());
}

TEST_F(OutlineEditing, AnEditorSurvivesAReloadOnlyOverItsOwnItem)
{
    ASSERT_TRUE(Edit(4, Sample::kValue));
    root.children.pop_back();
    view.ReloadData();
    EXPECT_TRUE(view.IsEditing());
    root.children.pop_back();
    view.ReloadData();
    EXPECT_FALSE(view.IsEditing() || text.Exists());
    EXPECT_EQ(Heard({"Commit"}), "");

    on["Commit"] = [&] {
        root.children.clear();
        view.ReloadData();
        return false;
    };
    ASSERT_TRUE(Edit(1, Sample::kValue));
    PressKey(VK_RETURN);
    EXPECT_FALSE(view.IsEditing() || text.Exists());
}

TEST_F(OutlineEditing, AnEditorMayGoWithItsItemOrBeforeItsView)
{
    struct KItemWithEditor : KSampleItem {
        KOMTextEditor editor;
    };
    auto item = MakeRef<KItemWithEditor>();
    KOMTextEditor& editor = item->editor;
    root.children = {item};
    item.Reset();
    view.ReloadData();
    sample.Column(Sample::kValue).GetCell().SetEditor(&editor);
    ASSERT_TRUE(Edit(0, Sample::kValue));
    const KWindowHandle window = editor.Handle();
    FillList(1);
    EXPECT_FALSE(view.IsEditing() || window.Exists());

    {
        KOMDropListEditor shortLived;
        sample.Column(Sample::kValue).GetCell().SetEditor(&shortLived);
        ASSERT_TRUE(Edit(0, Sample::kValue));
    }
    EXPECT_FALSE(view.IsEditing());
}

} // namespace
