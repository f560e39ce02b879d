#pragma once

#include "ethernetig/gui/EthernetIGView.h"
#include "tests/ethernetig/support/Fixture.h"
#include "tests/ui/support/Input.h"
#include "tests/ui/support/TestWindow.h"

/// A generator with its window open. Controls are reached by their ids, and columns by their first positions.
class GeneratorWindow : public Generator {
protected:
    enum MessageColumn { kName, kProtocol, kLength, kSend, kCycle };
    static constexpr int kValue = 1;

    GeneratorWindow() { Open(); }

    void Open(size_t block = 0)
    {
        window = host.Block(block).CreateView(frame);
        PumpMessages();
    }

    /// Closes the window, and opens that of a block which is loaded from what was saved.
    void Reopen()
    {
        host.Load(host.Save());
        Open();
    }

    template <class Control = KWindow>
    Control& Find(UINT id) const
    {
        return dynamic_cast<Control&>(*KWindow::FromHandle(FindBelow(window, id)));
    }

    KOMOutlineView& List(UINT id) const { return Find<KOMOutlineView>(id); }
    KOMOutlineView& Messages() const { return List(IDC_EIG_MESSAGES); }
    KOMOutlineView& Properties() const { return List(IDC_EIG_MESSAGE_PROPERTIES); }
    KOMOutlineView& Categories() const { return List(IDC_EIG_CATEGORIES); }
    KOMOutlineView& Settings() const { return List(IDC_EIG_SETTINGS); }
    KHexEditCtrl& HexEditor() const { return Find<KHexEditCtrl>(IDC_EIG_HEX_EDITOR); }
    IEIGMessage& Message(size_t index = 0) { return *Block().GetMessageAt(index); }
    static UINT FocusedId() { return KWindowHandle(GetFocus()).ControlId(); }

    /// What the New button's menu does for each command.
    void New(std::initializer_list<UINT> commands) const
    {
        for (const UINT command : commands)
            Messages().Parent().PostCommand(command);
        PumpMessages();
    }

    void ShowConfiguration() const
    {
        Find(IDC_EIG_TABS).Focus();
        PressKey(VK_RIGHT);
    }

    static KRect Cell(KOMOutlineView& list, int row, int column)
    {
        return list.GetCellRect(row, list.GetColumnHeader().GetColumn(column));
    }

    static void ClickRow(KOMOutlineView& list, int row) { Click(list, Cell(list, row, 0).Center()); }

    /// Leaves the editor open.
    static void TypeInto(KOMOutlineView& list, int row, int column, std::string_view text)
    {
        DoubleClick(list, Cell(list, row, column).Center());
        PressKey(VK_DELETE);
        Type(text);
    }

    static void Enter(KOMOutlineView& list, int row, int column, std::string_view text)
    {
        TypeInto(list, row, column, text);
        PressKey(VK_RETURN);
    }

    void ClickCheckBox(int row) const { Click(Messages(), Cell(Messages(), row, kCycle).TopLeft().Moved(5, 5)); }

    /// Whether the configuration has been marked as modified since the last call.
    bool TakeModified()
    {
        const bool modified = host.Setup().IsModified();
        host.Setup().SetModified(false);
        return modified;
    }

    KTestWindow frame;
    KWindowHandle window;

private:
    static HWND FindBelow(KWindowHandle parent, UINT id)
    {
        HWND found = parent.Item(id);
        for (HWND child = GetTopWindow(parent); child && !found; child = GetWindow(child, GW_HWNDNEXT))
            found = FindBelow(child, id);
        return found;
    }
};
