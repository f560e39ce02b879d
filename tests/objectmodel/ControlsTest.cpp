/*
 * Checks that strings and numbers pass to and from real Win32 controls. The fixture owns an
 * invisible parent window, and each test adds one child under a fixed id, by which the values find
 * it.
 */
#include "objectmodel/OMNumber.h"
#include "objectmodel/OMString.h"
#include "sdk/Win32.h"

#include <gtest/gtest.h>

namespace {

class ValueTransfer : public testing::Test {
protected:
    static constexpr INT_PTR kControl = 7;

    // Destroying the parent destroys its child controls too.
    ~ValueTransfer() override { DestroyWindow(mDialog); }

    HWND AddControl(const char* windowClass, DWORD style)
    {
        // For a child window, the menu argument carries the control's id.
        return CreateWindowA(windowClass, "", WS_CHILD | style, 0, 0, 50, 50, mDialog,
                             reinterpret_cast<HMENU>(kControl), nullptr, nullptr);
    }

    HWND mDialog = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
};

} // namespace

TEST_F(ValueTransfer, GoesThroughAnEditControl)
{
    HWND edit = AddControl("EDIT", ES_AUTOHSCROLL);
    KOMString value("before");
    EXPECT_FALSE(value.FromWindowText(mDialog, kControl));
    // Given the control itself and an id of 0, it writes to that window. Reading back stops at 259
    // characters.
    EXPECT_TRUE(KOMString(std::string(300, 'x')).ToWindowText(edit, 0));
    EXPECT_TRUE(value.FromWindowText(mDialog, kControl));
    EXPECT_EQ(value.Text(), std::string(259, 'x'));
}

TEST_F(ValueTransfer, GoesThroughACheckBox)
{
    AddControl("BUTTON", BS_3STATE);
    // Any number but 0 should check the box, so 5 comes back as 1. The indeterminate state reads
    // as 0.
    KOMNumber value(5);
    value.ToCheckBox(mDialog, kControl);
    EXPECT_TRUE(value.FromCheckBox(mDialog, kControl));
    EXPECT_EQ(value.GetInt(), 1);
    CheckDlgButton(mDialog, kControl, BST_INDETERMINATE);
    EXPECT_TRUE(value.FromCheckBox(mDialog, kControl));
    EXPECT_EQ(value.GetInt(), 0);
}

TEST_F(ValueTransfer, SelectsAComboBoxEntry)
{
    HWND combo = AddControl("COMBOBOX", CBS_DROPDOWNLIST);
    for (const char* entry : {"10", "20"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    // Picks the entry whose text is "20", at index 1.
    KOMNumber(20).ToComboBox(mDialog, kControl);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
}
