// The message list's columns: what they show, and what editing and clicking them does.

#include "ethernetig/gui/EIGPacketView.h"

#include "objectmodel/OMCheckedValue.h"
#include "objectmodel/OMNumber.h"
#include "plugin/host/HostAccess.h"

namespace NEthernetIG::NGUI {
namespace {

constexpr uint32_t kNameColumn = FourCC("NAME");
constexpr uint32_t kProtocolColumn = FourCC("PROT");
constexpr uint32_t kLengthColumn = FourCC("DLC");
constexpr uint32_t kSendColumn = FourCC("SEND");
constexpr uint32_t kCycleColumn = FourCC("LCYC");

struct KColumnEntry {
    unsigned titleId;
    int width;
    uint32_t options;
    uint32_t id;
};

constexpr uint32_t kReadOnly = KOMColumn::kResizable;
constexpr uint32_t kEditable = KOMColumn::kResizable | KOMColumn::kEditable;

constexpr KColumnEntry kColumns[] = {
    {IDS_EIG_COLUMN_NAME, 100, kEditable, kNameColumn},    {IDS_EIG_COLUMN_PROTOCOL, 60, kReadOnly, kProtocolColumn},
    {IDS_EIG_COLUMN_LENGTH, 40, kEditable, kLengthColumn}, {IDS_EIG_COLUMN_SEND, 50, kReadOnly, kSendColumn},
    {IDS_EIG_COLUMN_CYCLE, 110, kEditable, kCycleColumn},
};

constexpr int kMessageImage = 0;

KRef<KOMValue> ValueOf(const IEIGMessage& message, uint32_t columnId)
{
    switch (columnId) {
    case kNameColumn: return MakeRef<KOMString>(message.GetName());
    case kProtocolColumn: return MakeRef<KOMString>(message.GetProtocolName());
    case kLengthColumn: return MakeRef<KOMNumber>(uint64_t{message.GetPayloadLength()});
    case kCycleColumn: {
        const auto cycle = MakeRef<KOMCheckedValue<KOMNumber>>(uint64_t{message.GetCycleTime()});
        cycle->SetChecked(message.GetSendType() == SendType::Cyclic);
        return cycle;
    }
    default: return nullptr;
    }
}

uint32_t ReadNumber(const char* text, int32_t minimum)
{
    KOMNumber number(KOMNumber::Kind::Int32);
    number.FromText(text);
    return std::max(number.GetInt(), minimum);
}

} // namespace

void KEIGPacketView::AddColumns()
{
    KOMColumnHeader& header = mList.GetColumnHeader();
    for (const auto& [titleId, width, options, id] : kColumns)
        header.AddColumn(LoadResourceString(titleId), width, options, id);

    header.FindColumn(kNameColumn)->GetLabelCell()->SetImage(kMessageImage, KOMLabelCell::kNoImage);
    header.FindColumn(kSendColumn)->SetCell(&mSendCell);
    header.FindColumn(kCycleColumn)->SetCell(&mCycleCell);
    for (const uint32_t id : {kNameColumn, kLengthColumn, kCycleColumn})
        header.FindColumn(id)->GetCell().SetEditor(&mTextEditor);

    mTextEditor.SetDelegate(this);
    mSendCell.SetCaption(LoadResourceString(IDS_EIG_NOW));
    mSendCell.SetTextFormat(KOMButtonCell::kDefaultTextFormat | DT_CENTER);
    mSendCell.SetDelegate(this);
    mCycleCell.SetDelegate(this);
}

KRef<KOMObject> KEIGPacketView::GetCell(KOMOutlineView&, KOMObject* item, KOMColumn& column, KOMCell*)
{
    return ValueOf(static_cast<IEIGMessage&>(*item), column.GetId());
}

bool KEIGPacketView::CommitText(KOMTextEditor& editor, KOMObject* item, KOMObject*, const char* text)
{
    auto& message = static_cast<IEIGMessage&>(*item);
    const uint32_t columnId = editor.GetColumn()->GetId();
    const KRef<KOMValue> before = ValueOf(message, columnId);
    switch (columnId) {
    case kNameColumn: message.SetName(text); break;
    case kLengthColumn: message.SetPayloadLength(ReadNumber(text, 0)); break;
    case kCycleColumn: message.SetCycleTime(ReadNumber(text, 1)); break;
    default: return false;
    }
    mList.Invalidate(false);
    if (ValueOf(message, columnId)->ToText().View() != before->ToText().View())
        MarkConfigurationModified();
    return true;
}

bool KEIGPacketView::OnClicked(KOMButtonCell& cell, bool pressed)
{
    if (IEIGMessage* message = MessageAt(cell.GetRow()); message && pressed)
        message->SetSendType(SendType::Now);
    return true;
}

void KEIGPacketView::OnDoubleClick(KOMOutlineView&, int row, KOMColumn& column)
{
    // The second of two quick presses of "Now" arrives as this, and must send as well.
    if (column.GetId() == kSendColumn)
        MessageAt(row)->SetSendType(SendType::Now);
}

bool KEIGPacketView::OnToggled(KOMCheckboxCell& cell, bool wasChecked)
{
    if (IEIGMessage* message = MessageAt(cell.GetRow())) {
        message->SetSendType(wasChecked ? SendType::Stopped : SendType::Cyclic);
        mList.Invalidate(false);
        MarkConfigurationModified();
    }
    return true;
}

} // namespace NEthernetIG::NGUI
