#include "ui/hexedit/NumEditCtrl.h"

#include "tests/ui/support/Input.h"
#include "tests/ui/support/TestWindow.h"

#include <gtest/gtest.h>

namespace {

class NumEdit : public testing::Test, public KNumEditCtrl::KIDataSource, public KNumEditCtrl::KIDelegate {
protected:
    NumEdit()
    {
        mEdit.Create({.parent = mFrame, .rect = {0, 0, 80, 24}, .id = 1});
        mEdit.SetDataSource(this);
        mEdit.SetDelegate(this);
        mEdit.Focus();
    }

    std::optional<uint32_t> GetNumber(KNumEditCtrl&) override { return mNumber; }
    void OnNumberEntered(KNumEditCtrl&, uint32_t value) override { mEntered.push_back(value); }

    std::optional<uint32_t> mNumber;
    std::vector<uint32_t> mEntered;
    KTestWindow mFrame;
    KNumEditCtrl mEdit{60};
};

TEST_F(NumEdit, ShowsItsOwnersNumber)
{
    EXPECT_FALSE(mEdit.SetDataSource(nullptr));
    mNumber = 1514;
    mEdit.ReloadData();
    EXPECT_EQ(mEdit.Text(), "1514");
    mNumber.reset();
    mEdit.ReloadData();
    EXPECT_EQ(mEdit.Text(), "");
}

TEST_F(NumEdit, ReportsTheBoundedNumberAndKeepsItsText)
{
    const std::pair<const char*, uint32_t> cases[] = {{"20", 60},  {"2000", 1600},   {"-5", 1600},
                                                      {"abc", 60}, {" +100x7", 100}, {"0x70", 60}};
    for (const auto& [text, expected] : cases) {
        mEntered.clear();
        mEdit.SetText(text);
        PressKey(VK_RETURN);
        EXPECT_EQ(mEntered, std::vector{expected}) << text;
        EXPECT_EQ(mEdit.Text(), text);
    }
}

TEST_F(NumEdit, CommitsOnTabAndWhenTheFocusLeavesButNotWhileTyping)
{
    Type("70");
    mEdit.Send(WM_CHAR, '\t');
    Type("0");
    mFrame.Focus();
    EXPECT_EQ(mEntered, (std::vector<uint32_t>{70, 700}));
}

} // namespace
