/*
 * Feeds an outline view from a tree of sample items and passes the view's callbacks on to one
 * listener. Create makes the object the view's data source, delegate and drop delegate;
 * AddControlColumns, which needs Create first, adds cells that call back here too. The view pulls
 * rows through GetChildCount and GetChild and cell values through GetCell. Edits return through
 * the CommitText overloads to Commit, which writes into the value object it is given.
 */
#include "tests/ui/outline/support/SampleOutline.h"

KSampleItem& KSampleItem::Add(const std::string& childName, const char* text)
{
    // The vector holds references to separately allocated items, so the returned child stays valid
    // when later additions make the vector grow.
    KSampleItem& child = *children.emplace_back(MakeRef<KSampleItem>());
    child.name = childName;
    child.value = MakeRef<KOMString>(text);
    child.mode->SelectItem(0);
    return child;
}

bool KSampleOutline::Create(const KCreateParams& params, UINT headerId)
{
    if (!view.Create(params, headerId))
        return false;
    view.SetDataSource(this);
    view.SetDelegate(this);
    view.SetDropDelegate(this);
    textEditor.SetDelegate(this);

    constexpr uint32_t kOptions = KOMColumn::kSortable | KOMColumn::kResizable;
    KOMColumnHeader& header = view.GetColumnHeader();
    header.AddColumn("Name", 100, kOptions, kName);
    header.AddColumn("Value", 100, kOptions | KOMColumn::kEditable, kValue).GetCell().SetEditor(&textEditor);
    return true;
}

void KSampleOutline::AddControlColumns()
{
    constexpr uint32_t kOptions = KOMColumn::kResizable | KOMColumn::kEditable;
    KOMColumnHeader& header = view.GetColumnHeader();
    header.AddColumn("Mode", 60, kOptions, kMode).GetCell().SetEditor(&listEditor);
    header.AddColumn("Cycle", 60, kOptions, kCycle).SetCell(&checkboxCell);
    header.AddColumn("Send", 60, KOMColumn::kCenteredTitle, kSend).SetCell(&buttonCell);

    listEditor.SetDelegate(this);
    checkboxCell.SetDelegate(this);
    // A Cycle cell can change in two ways: its check box arrives in OnToggled, while its number is
    // edited as text and arrives in CommitText.
    checkboxCell.SetEditor(&textEditor);
    buttonCell.SetDelegate(this);
    buttonCell.SetCaption("Now");
    buttonCell.SetTextFormat(KOMButtonCell::kDefaultTextFormat | DT_CENTER);
    buttonCell.SetToolTipText("Sends the message once");
    view.Refresh();
}

int KSampleOutline::GetChildCount(View&, KOMObject* item)
{
    Report("GetChildCount");
    return static_cast<int>(ItemOrRoot(item).children.size());
}

KRef<KOMObject> KSampleOutline::GetChild(View&, KOMObject* parent, int index)
{
    Report("GetChild");
    const auto& children = ItemOrRoot(parent).children;
    // The signed size keeps the comparison with the int index signed. Past the end the answer is
    // null, just as for an empty row.
    return index < std::ssize(children) ? children[index] : nullptr;
}

KRef<KOMObject> KSampleOutline::GetCell(View&, KOMObject* object, KOMColumn& column, KOMCell* cell)
{
    Report("GetCell");
    const KSampleItem& item = ItemOrRoot(object);
    if (auto* label = dynamic_cast<KOMLabelCell*>(cell))
        Decorate(*label, item, column.GetId());
    switch (column.GetId()) {
    // The name goes out as a fresh copy, so writing to it would not reach the item. Value, Mode
    // and Cycle hand out the item's own objects, which is how Commit changes the item.
    case kName: return MakeRef<KOMString>(item.name);
    case kValue: return item.value;
    case kMode: return item.mode;
    case kCycle: return item.cycle;
    default: return nullptr;
    }
}

// Sets image, colours and backgrounds for valid and invalid items alike, so that nothing set for
// one item stays on a cell that is used again for another.
void KSampleOutline::Decorate(KOMLabelCell& cell, const KSampleItem& item, uint32_t columnId)
{
    if (columnId == kName)
        cell.SetImage(item.image, item.expandedImage);
    else
        cell.SetImage(KOMLabelCell::kNoImage, KOMLabelCell::kNoImage);
    const bool error = item.invalid && columnId == kValue;
    cell.SetTextColor(error ? RGB(255, 255, 255) : GetSysColor(COLOR_WINDOWTEXT));
    cell.SetColorOptions(error ? uint32_t{KOMLabelCell::kKeepTextColor} : 0);
    cell.ResetBackgrounds();
    if (error) {
        cell.SetErrorBackground();
        cell.SetErrorSelectedBackground();
        cell.SetErrorInactiveBackground();
    }
}

void KSampleOutline::ExpandState(View&, KOMObject* object, bool& expanded, bool get)
{
    KSampleItem& item = ItemOrRoot(object);
    // Only an accepted change is stored, and the caller's flag then takes the stored state. If the
    // listener refuses to collapse an expanded item, the flag comes in false and goes out true.
    if (!get && Report((expanded ? "Expand " : "Collapse ") + item.name))
        item.expanded = expanded;
    expanded = item.expanded;
}

bool KSampleOutline::CanDrop(View&, KOMObject*, KDropPlace place, int, View::MarkColor& color)
{
    color = place.level > 1 ? View::MarkColor::Red : View::MarkColor::Black;
    return Report(FormatText("CanDrop %d/%d", place.position, place.level).c_str());
}

int KSampleOutline::Drop(View&, KOMObject* item, KDropPlace place, int)
{
    return Report(FormatText("Drop %s %d/%d", NameOf(item).c_str(), place.position, place.level).c_str());
}

bool KSampleOutline::CommitText(KOMTextEditor&, KOMObject* item, KOMObject* value, const char* text)
{
    return Commit(item, value, text);
}

bool KSampleOutline::CommitText(KOMDropListEditor&, KOMObject* item, KOMObject* value, const char* text, LRESULT)
{
    return Commit(item, value, text);
}

bool KSampleOutline::Commit(KOMObject* item, KOMObject* value, const char* text)
{
    if (!Report("Commit " + NameOf(item) + "=" + text))
        return false;
    // The cast is unchecked, so the object must be a KOMValue, as those from GetCell are. Without
    // one the commit is accepted and nothing is written.
    if (value)
        static_cast<KOMValue*>(value)->FromText(text);
    return true;
}

bool KSampleOutline::OnToggled(KOMCheckboxCell& cell, bool wasChecked)
{
    // The value changes before the report, so the listener already sees the new state. The
    // reference cast throws if the object has no IChecked.
    dynamic_cast<IChecked&>(*cell.GetObject()).SetChecked(!wasChecked);
    return Report(FormatText("Toggled %d was %d", cell.GetRow(), wasChecked).c_str());
}

bool KSampleOutline::OnClicked(KOMButtonCell& cell, bool pressed)
{
    return Report((pressed ? "Button down " : "Button up ") + std::to_string(cell.GetRow()));
}
