#pragma once

#include "framework/window/Geometry.h"
#include "objectmodel/OMObject.h"

class KOMColumn;
class KOMView;

/// What a view knows of an in-place editor. Its owner makes one and has it opened again for every edit.
class KOMCellEditor {
public:
    KOMCellEditor() = default;
    KOMCellEditor(const KOMCellEditor&) = delete;
    KOMCellEditor& operator=(const KOMCellEditor&) = delete;
    virtual ~KOMCellEditor() { KOMCellEditor::Stop(false); }

    virtual bool Accepts(const KOMObject*) const { return false; }
    bool IsActive() const { return mView != nullptr; }

    /// For KOMView::BeginEdit. The editor holds on to the item and the value while it is open.
    virtual bool Start(KOMView& view, const KRect& rect, int row, KOMColumn* column, KOMObject* item, KOMObject* value);
    /// Closes the editor and tells its view. An editor that is part of the edited item may be gone afterwards.
    virtual bool Stop(bool commit);
    void SetStartCharacter(uint8_t character) { mStartCharacter = character; }

    /// -1 and null while the editor is closed.
    int GetRow() const { return mRow; }
    KOMColumn* GetColumn() const { return mColumn; }
    KOMObject* GetItem() const { return mItem.Get(); }
    KOMObject* GetValue() const { return mValue.Get(); }

protected:
    KOMView* GetView() const { return mView; }
    uint8_t GetStartCharacter() const { return mStartCharacter; }

private:
    KOMView* mView = nullptr;
    int mRow = -1;
    KOMColumn* mColumn = nullptr;
    KRef<KOMObject> mItem;
    KRef<KOMObject> mValue;
    uint8_t mStartCharacter = 0;
};
