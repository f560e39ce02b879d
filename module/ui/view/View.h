#pragma once

#include "framework/window/Window.h"
#include "ui/view/Settings.h"

class KImageList;
class KOMCellEditor;
class KOMColumn;

/// The base of the model views: a child window that saves its view state and hosts at most one in-place editor.
class KOMView : public KWindow, public KOMSettings {
public:
    ~KOMView() override;

    virtual void Refresh() {}
    /// The images for cells that have none of their own; null for none.
    virtual const KImageList* GetImageList() const { return nullptr; }
    virtual bool IsRowExpanded(int /*row*/) const { return false; }

    /// Opens the editor in the rectangle, unless one is open already. The start character is 0 when editing wasn't
    /// started by typing. The editor stays its creator's.
    bool BeginEdit(KOMCellEditor* editor, const KRect& rect, int row, KOMColumn* column, uint8_t startCharacter,
                   KOMObject* item, KOMObject* value);
    /// Tells whether an editor was open. One whose text is rejected stays open.
    bool EndEdit(bool commit);
    KOMCellEditor* GetActiveEditor() const { return mActiveEditor; }
    bool IsEditing() const { return mActiveEditor != nullptr; }

protected:
    LRESULT OnMessage(const KMessage& message) override;

    /// A RouteCommand that asks the parent window before the view itself.
    bool RouteToParentFirst(const KCommand& command);

private:
    void ForgetClosedEditor();

    KOMCellEditor* mActiveEditor = nullptr;
};
