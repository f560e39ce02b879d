#include "ui/editors/WindowEditor.h"

#include "ui/cells/Column.h"
#include "ui/support/TextFont.h"
#include "ui/view/View.h"

namespace {

const KOMLabelCell* LabelCellOf(const KOMColumn* column)
{
    return column ? column->GetLabelCell() : nullptr;
}

} // namespace

bool KOMWindowEditor::Start(KOMView& view, const KRect& rect, int row, KOMColumn* column, KOMObject* item,
                            KOMObject* value)
{
    if (IsBusy() || IsActive())
        return false;
    // Either may own this editor, and the delegate may drop all other references.
    const KRef<KOMObject> held[] = {item, value};
    KOMCellEditor::Start(view, rect, row, column, item, value);
    if (!Open(rect)) {
        Stop(false);
        return false;
    }
    mWindow.Show();
    mWindow.Focus();
    if (IsActive())
        OnOpened();
    return IsActive();
}

bool KOMWindowEditor::Stop(bool commit)
{
    if (IsBusy())
        mAbandoned = mAbandoned || !commit;
    if (IsBusy() || !IsActive())
        return false;

    const KRef<KOMObject> held[] = {GetItem(), GetValue()};
    const auto busy = mBusy.Raise();
    mAbandoned = false;
    if (commit && !Commit() && !mAbandoned) {
        if (!HoldsFocus())
            mWindow.Focus();
        SelectAllText();
        if (!mAbandoned)
            return false;
    }

    const KWindowHandle view = GetView()->Handle();
    KOMCellEditor::Stop(commit);
    // An edit that ends because the user went elsewhere leaves the focus there.
    if (HoldsFocus())
        view.Focus();
    mWindow.Destroy();
    return true;
}

bool KOMWindowEditor::StopOnKey(UINT key)
{
    const std::optional<bool> commit = ClosesWithCommit(key);
    if (commit)
        Stop(*commit);
    return commit.has_value();
}

bool KOMWindowEditor::CreateIn(const KRect& rect, DWORD style)
{
    if (!mWindow.Create({.parent = *GetView(), .rect = rect, .style = WS_CHILD | style}))
        return false;
    const KOMLabelCell* cell = LabelCellOf(GetColumn());
    mFont = cell ? MakeTextFont(DescribeFont(cell->GetFont()).lfFaceName) : KFont();
    mWindow.SetFont(mFont ? mFont.Get() : DefaultGuiFont());
    return true;
}

std::string KOMWindowEditor::GetValueText() const
{
    const KOMValue* value = GetEditedValue();
    const KOMLabelCell* cell = LabelCellOf(GetColumn());
    return value ? DisplayText(*value, cell ? cell->GetFormatter() : nullptr).c_str() : "";
}

std::string KOMWindowEditor::GetStartText() const
{
    return GetStartCharacter() ? std::string(1, static_cast<char>(GetStartCharacter())) : "";
}

std::optional<bool> ClosesWithCommit(UINT key)
{
    if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE)
        return std::nullopt;
    return key != VK_ESCAPE;
}
