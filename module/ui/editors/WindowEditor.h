#pragma once

#include "framework/window/BusyFlag.h"
#include "framework/window/Gdi.h"
#include "framework/window/Window.h"
#include "objectmodel/OMFormatter.h"
#include "ui/view/CellEditor.h"

/// What a key does to an editor: Tab and Enter commit (true), Esc discards (false), and all others leave it open.
std::optional<bool> ClosesWithCommit(UINT key);

/// What the editors that are a control of the system do alike: the order in which they open and close. Their delegates
/// may do anything to the view meanwhile, even reload it or close the editor.
class KOMWindowEditor : public KOMCellEditor {
public:
    bool Accepts(const KOMObject* object) const override { return dynamic_cast<const KOMValue*>(object) != nullptr; }
    /// False when the window can't be made, or the delegate refuses.
    bool Start(KOMView& view, const KRect& rect, int row, KOMColumn* column, KOMObject* item, KOMObject* value) final;
    /// Tells whether that closed the editor. It stays open when the delegate rejects the text.
    bool Stop(bool commit) final;

protected:
    explicit KOMWindowEditor(KWindow& window) : mWindow(window) {}

    /// Makes the window, not yet shown, and fills it. False gives up the edit.
    virtual bool Open(const KRect& rect) = 0;
    /// The window is shown and has the focus.
    virtual void OnOpened() = 0;
    /// Hands the user's input on. False when it is rejected.
    virtual bool Commit() = 0;
    virtual void SelectAllText() = 0;

    /// Creates the window as a hidden child of the view, with the font of the cell.
    bool CreateIn(const KRect& rect, DWORD style);
    /// Stops the editor for Tab, Enter and Esc, and tells whether the key was one of them.
    bool StopOnKey(UINT key);

    /// Null when the cell shows no value.
    KOMValue* GetEditedValue() const { return dynamic_cast<KOMValue*>(GetValue()); }
    /// The value's text as the cell shows it; empty without a value.
    std::string GetValueText() const;
    /// Empty when editing wasn't started by typing.
    std::string GetStartText() const;
    bool IsBusy() const { return mBusy.IsUp(); }

private:
    bool HoldsFocus() const { return mWindow.HasFocus() || IsChild(mWindow, GetFocus()); }

    KWindow& mWindow;
    KFont mFont;
    /// Set while the editor closes, during which its window loses the focus and its delegate is at work.
    KBusyFlag mBusy;
    /// The view gave up the edit while the delegate was at work, so a rejected text can't be corrected.
    bool mAbandoned = false;
};
