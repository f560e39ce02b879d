// What the view does with cells apart from painting them: editing, tooltips and the text of the window.

#include "ui/outline/OutlineView.h"

#include "ui/cells/ButtonCell.h"
#include "ui/view/CellEditor.h"

namespace {

constexpr std::string_view kTooLongText = "The KOMOutlineView contains more than 65536 ANSI characters, therefore its "
                                          "content cannot be copied in the destination buffer!";

KStringBuffer TextOf(KOMCell& cell)
{
    if (auto* label = dynamic_cast<KOMLabelCell*>(&cell)) {
        label->UpdateText();
        return label->GetText();
    }
    const auto* value = dynamic_cast<const KOMValue*>(cell.GetObject());
    return value ? value->ToText() : KStringBuffer();
}

} // namespace

KRef<KOMObject> KOMOutlineView::FetchValue(const KRef<KOMObject>& item, KOMColumn& column, KOMCell* cell)
{
    return mDataSource && item ? mDataSource->GetCell(*this, item.Get(), column, cell) : nullptr;
}

bool KOMOutlineView::PrepareCell(int row, KOMColumn& column, KOMCell& cell, HDC dc)
{
    const KRef<KOMObject> item = GetRowObject(row);
    const int level = GetRowLevel(row);
    cell.Layout(GetCellRect(row, &column), dc, this);
    cell.Attach(row, &column, level, item.Get());
    const KRef<KOMObject> value = FetchValue(item, column, &cell);
    if (value)
        cell.Attach(row, &column, level, value.Get());
    return static_cast<bool>(value);
}

void KOMOutlineView::UseCell(int row, const KColumnPtr& column, HDC dc, const std::function<void(KOMCell&)>& act)
{
    KOMCell& cell = column->GetCell();
    PrepareCell(row, *column, cell, dc);
    act(cell);
    cell.Reset();
}

KOMCell* KOMOutlineView::GetCellAt(int row, KOMColumn* column)
{
    const KColumnPtr held = Hold(column);
    if (!held || !held->IsShown() || !GetGeometry().IsOnScreen(row))
        return nullptr;
    KOMCell& cell = held->GetCell();
    PrepareCell(row, *held, cell, nullptr);
    return Hold(column) ? &cell : nullptr;
}

bool KOMOutlineView::EditCell(int row, KOMColumn* wanted, uint8_t startCharacter)
{
    if (row == kNoRow)
        row = GetCurrentRow();
    const KRef<KOMObject> item = GetRowObject(row);
    const KColumnPtr column = Hold(wanted ? wanted : mHeader.GetColumn(0));
    KOMCell* cell = item && !IsEditing() ? GetCellAt(row, column.get()) : nullptr;
    if (!cell)
        return false;

    const KRect rect = cell->GetTextRect();
    const bool allowed = !mDataSource || mDataSource->CanEditItem(*this, item.Get());
    // Taken now, because the data source may have chosen it just then, and sets its usual one for every value.
    KOMCellEditor* editor = cell->GetEditor();
    const KRef<KOMObject> value = allowed ? FetchValue(item, *column, cell) : nullptr;
    cell->Reset();

    HideInPlaceToolTip();
    const bool stillThere = item == GetRowObject(row) && Hold(column.get());
    return allowed && stillThere && BeginEdit(editor, rect, row, column.get(), startCharacter, item.Get(), value.Get());
}

void KOMOutlineView::EditIfEditable(int row, const KColumnPtr& column)
{
    if (!column || !mRows.Contains(row) || IsEditing())
        return;
    // A data source may make the column editable row by row.
    UseCell(row, column, nullptr, [](KOMCell&) {});
    if (column->Has(KOMColumn::kEditable))
        EditCell(row, column.get());
}

void KOMOutlineView::ShowToolTip(bool show, HWND window, KPoint screenPoint)
{
    if (!show || !window)
        return KInPlaceToolTipParent::ShowToolTip(show, window, screenPoint);

    const KPoint point = ToClient(screenPoint);
    const int row = HitTestRow(point);
    const KColumnPtr column = Hold(HitTestColumn(point));
    if (!column || !mRows.Contains(row))
        return;
    UseCell(row, column, nullptr, [&](KOMCell& cell) {
        const auto* button = dynamic_cast<const KOMButtonCell*>(&cell);
        if (button && !button->GetToolTipText().IsEmpty())
            ShowTipAt(true, *this, cell.GetRect(), point, {button->GetToolTipText().c_str()});
    });
}

KOMOutlineView::KIInPlaceToolTipChild* KOMOutlineView::GetInPlaceChild(KPoint point)
{
    const int row = HitTestRow(point);
    const KRef<KOMObject> item = GetRowObject(row);
    const KColumnPtr column = Hold(HitTestColumn(point));
    KOMLabelCell* cell = column ? column->GetLabelCell() : nullptr;
    const KOMCellEditor* editor = GetActiveEditor();
    if (!item || !cell || (editor && editor->GetRow() == row && editor->GetColumn() == column.get()))
        return nullptr;

    const bool hasValue = PrepareCell(row, *column, *cell, nullptr);
    cell->UpdateText();
    // The tip needs the cell's text and layout, but there is no reason to hold on to the value.
    cell->Attach(row, column.get(), cell->GetLevel(), nullptr);
    return hasValue && Hold(column.get()) ? cell : nullptr;
}

std::string KOMOutlineView::GetOutlineText()
{
    const KColumnList::KColumns columns = mHeader.GetColumns();
    std::string text;
    for (int row = 0; row < GetRowCount(); ++row) {
        text.append(GetRowLevel(row) - 1, '#');
        for (const KColumnPtr& column : columns) {
            if (column != columns.front())
                text += '\t';
            UseCell(row, column, nullptr, [&](KOMCell& cell) { text += TextOf(cell).View(); });
        }
        text += '\n';
    }
    return text;
}

LRESULT KOMOutlineView::OnGetText(size_t size, char* buffer)
{
    if (!buffer || size == 0)
        return 0;
    std::string text = GetOutlineText();
    if (text.size() >= size)
        text = kTooLongText.size() < size ? kTooLongText : "";
    buffer[text.copy(buffer, text.size())] = '\0';
    return static_cast<LRESULT>(text.size());
}
