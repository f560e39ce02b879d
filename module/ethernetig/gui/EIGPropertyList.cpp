#include "ethernetig/gui/EIGPropertyList.h"

#include "plugin/host/HostAccess.h"

namespace NEthernetIG::NGUI {
namespace {

constexpr uint32_t kNameColumn = FourCC("PROP");
constexpr uint32_t kValueColumn = FourCC("VALU");
constexpr int kValueWidth = 100;

KEIGProperty& AsProperty(KOMObject* item)
{
    return static_cast<KEIGProperty&>(*item);
}

} // namespace

KEIGPropertyList::KEIGPropertyList()
{
    SetDataSource(this);
    RemoveIndent();
    GetColumnHeader().SetStyle(KOMColumnHeader::kFit);
    mTextEditor.SetDelegate(this);
    mDropListEditor.SetDelegate(this);
}

bool KEIGPropertyList::Create(const KCreateParams& params, UINT headerId, int nameWidth)
{
    if (!KOMOutlineView::Create(params, headerId))
        return false;
    KOMColumnHeader& header = GetColumnHeader();
    header.AddColumn(LoadResourceString(IDS_EIG_COLUMN_PROPERTY), nameWidth, KOMColumn::kResizable, kNameColumn);
    header.AddColumn(LoadResourceString(IDS_EIG_COLUMN_VALUE), kValueWidth,
                     KOMColumn::kResizable | KOMColumn::kEditable, kValueColumn);
    mErrors.Attach(*this);
    return true;
}

void KEIGPropertyList::SetProperties(std::vector<KRef<KEIGProperty>> properties)
{
    mProperties = std::move(properties);
    ReloadData();
    SelectRow(0, false, true);
}

LRESULT KEIGPropertyList::OnMessage(const KMessage& message)
{
    if (message.id != WM_KEYDOWN || message.Key() != VK_F2)
        return KGenericTabStopCtrl::OnMessage(message);
    EnsureVisible(GetCurrentRow());
    EditCell(GetCurrentRow(), GetColumnHeader().FindColumn(kValueColumn));
    return 0;
}

int KEIGPropertyList::GetChildCount(KOMOutlineView&, KOMObject* item)
{
    return item ? 0 : static_cast<int>(mProperties.size());
}

KRef<KOMObject> KEIGPropertyList::GetCell(KOMOutlineView&, KOMObject* item, KOMColumn& column, KOMCell* cell)
{
    const bool showsValue = column.GetId() == kValueColumn;
    if (cell)
        StyleCell(*cell, AsProperty(item), showsValue);
    if (showsValue)
        return item;
    return AsProperty(item).GetName();
}

void KEIGPropertyList::StyleCell(KOMCell& cell, const KEIGProperty& property, bool showsValue)
{
    if (property.GetEditor() == EditorKind::DropList)
        cell.SetEditor(&mDropListEditor);
    else
        cell.SetEditor(&mTextEditor);

    if (showsValue && !property.IsSet())
        return mErrors.SetError(&cell, property.GetValidationMessage());
    mErrors.ClearError(&cell);
    if (auto* label = dynamic_cast<KOMLabelCell*>(&cell); label && property.IsLocked()) {
        label->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        label->SetColorOptions(KOMLabelCell::kKeepTextColor);
    }
}

bool KEIGPropertyList::CanEditItem(KOMOutlineView&, KOMObject* item)
{
    return !AsProperty(item).IsLocked();
}

bool KEIGPropertyList::FillList(KOMDropListEditor& editor, KOMObject* item, KOMObject*)
{
    for (const KStringBuffer& choice : AsProperty(item).GetChoices())
        editor.Add(choice.c_str());
    editor.Select(AsProperty(item).GetInt());
    return true;
}

bool KEIGPropertyList::CommitText(KOMTextEditor&, KOMObject* item, KOMObject*, const char* text)
{
    Change(AsProperty(item), text);
    return true;
}

bool KEIGPropertyList::CommitText(KOMDropListEditor&, KOMObject* item, KOMObject*, const char* text, LRESULT)
{
    Change(AsProperty(item), text);
    return true;
}

void KEIGPropertyList::Change(KEIGProperty& property, const char* text)
{
    const KStringBuffer before = property.ToText();
    property.FromText(text);
    // One value decides on the locks and the validity of others.
    Invalidate(false);
    if (property.ToText().View() != before.View())
        MarkConfigurationModified();
}

} // namespace NEthernetIG::NGUI
