#pragma once

// The system's controls. Create one with KWindow::Create, or bind it to a dialog's with KDataExchange::Control.

#include "framework/window/Window.h"

#include <cstdint>

/// Makes the classes of the tab and IP address controls known. Our controls and dialogs call it themselves.
void LoadCommonControls();

class KStaticCtrl : public KWindow {
protected:
    const char* WindowClass() const override { return "STATIC"; }
};

class KButtonCtrl : public KWindow {
public:
    bool IsPushed() const { return (Send(BM_GETSTATE) & BST_PUSHED) != 0; }
    void SetPushed(bool pushed) const { Send(BM_SETSTATE, pushed); }

protected:
    const char* WindowClass() const override { return "BUTTON"; }
};

class KEditCtrl : public KWindow {
public:
    /// The end is the position after the last selected character. They are equal when there is only the caret.
    struct KSelection {
        int start = 0;
        int end = 0;
    };

    KSelection Selection() const;
    /// Also scrolls the caret into view.
    void Select(int start, int end) const;
    void SelectAll() const { Select(0, -1); }
    int TextLength() const { return GetWindowTextLengthA(mHandle); }
    void LimitText(int length) const { Send(EM_LIMITTEXT, length); }

protected:
    const char* WindowClass() const override { return "EDIT"; }
};

/// Operations that answer an index answer -1 for none.
class KComboBoxCtrl : public KWindow {
public:
    int Count() const { return static_cast<int>(Send(CB_GETCOUNT)); }
    void Clear() const { Send(CB_RESETCONTENT); }
    int Add(const std::string& text) const { return static_cast<int>(Send(CB_ADDSTRING, 0, text.c_str())); }
    int Insert(int index, const std::string& text) const;
    /// The entry with exactly that text, in any case of letters.
    int Find(const std::string& text) const;

    /// Empty for an index without an entry.
    std::string ItemText(int index) const;
    LRESULT ItemData(int index) const { return Send(CB_GETITEMDATA, index); }

    int Selection() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    void Select(int index) const { Send(CB_SETCURSEL, index); }

protected:
    const char* WindowClass() const override { return "COMBOBOX"; }
};

class KTabCtrl : public KWindow {
public:
    /// Answers the new tab's index, or -1.
    int InsertTab(int index, std::string caption) const;
    /// -1 for none.
    int SelectedTab() const;
    /// Sends no notification.
    void SelectTab(int index) const;
    /// What the tabs and the border leave of the client area.
    KRect DisplayRect() const;

protected:
    const char* WindowClass() const override;
};

/// The first byte of an address is the most significant one.
class KIPAddressCtrl : public KWindow {
public:
    uint32_t Address() const;
    void SetAddress(uint32_t address) const;

protected:
    LRESULT OnMessage(const KMessage& message) override;
    const char* WindowClass() const override;
};
