#pragma once

#include "framework/window/Controls.h"
#include "ui/editors/WindowEditor.h"

/// The text field of an editable drop list. It asks its combo box to close when the user is done.
class KOMComboEditor : public KEditCtrl {
protected:
    LRESULT OnMessage(const KMessage& message) override;
};

/// Lets the user choose a cell's value from a list, and type one too when it is editable. Choosing an entry commits.
class KOMDropListEditor : public KComboBoxCtrl, public KOMWindowEditor {
public:
    /// The value may be null.
    class KIDelegate {
    public:
        /// Adds the entries and selects the current one; a KOMEnum's are there already. False refuses the edit.
        virtual bool FillList(KOMDropListEditor& editor, KOMObject* item, KOMObject* value) = 0;
        /// False rejects the text, and the editor stays open. The data is that of the selected entry.
        virtual bool CommitText(KOMDropListEditor& editor, KOMObject* item, KOMObject* value, const char* text,
                                LRESULT entryData) = 0;

    protected:
        ~KIDelegate() = default;
    };

    /// Closes the editor. Comes with the key that asked for it (0 for none) and the commit flag.
    static constexpr UINT kCloseMessage = WM_USER + 1;

    KOMDropListEditor() : KOMWindowEditor(static_cast<KWindow&>(*this)) {}
    ~KOMDropListEditor() override { Stop(false); }

    /// Without a delegate the value takes the position of the chosen entry.
    void SetDelegate(KIDelegate* delegate) { mDelegate = delegate; }
    /// Counts from the next time that the editor opens.
    void SetEditable(bool editable) { mEditable = editable; }

protected:
    LRESULT OnMessage(const KMessage& message) override;
    bool OnReflectedCommand(UINT code) override;

private:
    bool Open(const KRect& rect) override;
    void OnOpened() override;
    bool Commit() override;
    void SelectAllText() override { mTextField.SelectAll(); }

    bool FillList();
    void FitListToEntries() const;

    KOMComboEditor mTextField;
    KIDelegate* mDelegate = nullptr;
    bool mEditable = false;
};
