// The tree's rows and cells, and the road of an edited value into the frame.

#include "packetbuilder/gui/info/OutlinePDB.h"

#include "packetbuilder/gui/info/FrameInfoView.h"

namespace {

constexpr uint32_t kBitsPerHexDigit = 4;
constexpr COLORREF kInvalidTextColor = RGB(255, 255, 255);

void ColorByValidity(KOMLabelCell& cell, bool valid)
{
    cell.SetTextColor(valid ? GetSysColor(COLOR_WINDOWTEXT) : kInvalidTextColor);
    cell.SetColorOptions(valid ? 0 : uint32_t{KOMLabelCell::kKeepTextColor});
    if (valid)
        return cell.ResetBackgrounds();
    cell.SetErrorBackground();
    cell.SetErrorSelectedBackground();
    cell.SetErrorInactiveBackground();
}

} // namespace

void KOutlinePDB::AddColumns()
{
    struct KColumnPlan {
        Column id;
        const char* title;
        int width;
        uint32_t options;
    };
    constexpr KColumnPlan kPlans[] = {
        {kName, "Description", 180, 0},
        {kValue, "Configuration", 160, KOMColumn::kEditable},
        {kPosition, "Position", 80, 0},
        {kInterpretation, "Interpretation", 80, KOMColumn::kResizable},
    };
    for (const auto& [id, title, width, options] : kPlans)
        mTree.GetColumnHeader().AddColumn(title, width, options, id);
    GetValueColumn().GetLabelCell()->SetFont(false, "Courier New");
}

KOMMutableArray<KEntryDescData>& KOutlinePDB::ChildrenOf(KOMObject* item)
{
    return item ? FieldOf(item).GetChildren() : mFields;
}

int KOutlinePDB::GetChildCount(KOMOutlineView&, KOMObject* item)
{
    return static_cast<int>(ChildrenOf(item).Count());
}

KRef<KOMObject> KOutlinePDB::GetChild(KOMOutlineView&, KOMObject* parent, int index)
{
    return ChildrenOf(parent).At(index);
}

KRef<KOMObject> KOutlinePDB::GetCell(KOMOutlineView&, KOMObject* item, KOMColumn& column, KOMCell* cell)
{
    const KEntryDescData& field = FieldOf(item);
    if (auto* label = dynamic_cast<KOMLabelCell*>(cell))
        ColorByValidity(*label, field.IsValid());

    switch (column.GetId()) {
    case kName: return MakeRef<KOMString>(field.GetName());
    case kValue: PrepareValueCell(column, field); return &field.GetValue();
    case kPosition: return MakeRef<KOMString>(field.GetPositionText(mProtocol.GetBitOffset()));
    case kInterpretation: return MakeRef<KOMString>(field.GetInterpretationText());
    default: return MakeRef<KOMString>();
    }
}

void KOutlinePDB::PrepareValueCell(KOMColumn& column, const KEntryDescData& field)
{
    column.SetEditable(field.GetFlags().editable);
    mHexFormatter.SetWidth(field.GetBitLength() / kBitsPerHexDigit);
    column.GetLabelCell()->SetFormatter(field.GetFlags().hexadecimal ? &mHexFormatter : nullptr);
    column.GetCell().SetEditor(&mTextEditor);
}

void KOutlinePDB::ExpandState(KOMOutlineView&, KOMObject* item, bool& expanded, bool get)
{
    bool& stored = FieldOf(item).GetFlags().expanded;
    if (get) {
        expanded = stored;
    } else {
        stored = expanded;
        mOwner.PostEdit(false);
    }
}

bool KOutlinePDB::CanEditItem(KOMOutlineView&, KOMObject* item)
{
    const KEntryDescData& field = FieldOf(item);
    if (field.GetDropList().Count() > 0)
        GetValueColumn().GetCell().SetEditor(&mListEditor);
    return field.GetFlags().editable;
}

bool KOutlinePDB::CanEdit(KOMTextEditor&, KOMObject* item, KOMObject*)
{
    KEntryDescData& field = FieldOf(item);
    if (field.GetFlags().commitAtOnce)
        Write(field, field.GetValue());
    return !field.GetFlags().commitAtOnce;
}

bool KOutlinePDB::CommitText(KOMTextEditor&, KOMObject* item, KOMObject*, const char* text)
{
    KEntryDescData& field = FieldOf(item);
    field.GetValue().FromText(text);
    Write(field, field.GetValue());
    return true;
}

bool KOutlinePDB::FillList(KOMDropListEditor& editor, KOMObject* item, KOMObject*)
{
    for (const KComboEntry* entry : FieldOf(item).GetDropList())
        editor.Insert(0, entry->GetText().c_str());
    return true;
}

bool KOutlinePDB::CommitText(KOMDropListEditor&, KOMObject* item, KOMObject*, const char* text, LRESULT)
{
    Write(FieldOf(item), KOMString(text));
    return true;
}

void KOutlinePDB::Write(KEntryDescData& field, const KOMValue& value)
{
    field.SetValueFrom(value);
    mProtocol.WriteField(field.GetFieldId(), field.GetValue());
    mOwner.PostEdit(true);
}
