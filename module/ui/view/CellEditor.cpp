#include "ui/view/CellEditor.h"

#include "ui/view/View.h"

bool KOMCellEditor::Start(KOMView& view, const KRect&, int row, KOMColumn* column, KOMObject* item, KOMObject* value)
{
    mView = &view;
    mRow = row;
    mColumn = column;
    mItem = item;
    mValue = value;
    return true;
}

bool KOMCellEditor::Stop(bool commit)
{
    if (!mView)
        return false;
    // Released last, since either may own this editor.
    const KRef<KOMObject> item = std::move(mItem);
    const KRef<KOMObject> value = std::move(mValue);
    mRow = -1;
    mColumn = nullptr;
    mStartCharacter = 0;
    std::exchange(mView, nullptr)->EndEdit(commit);
    return true;
}
