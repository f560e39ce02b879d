// The list's columns: what their cells show, and how they are edited.

#include "packetbuilder/gui/list/FrameCollectionWindow.h"

#include "plugin/host/HostAccess.h"
#include "resources/BuilderViewIds.h"

#include <algorithm>

namespace {

enum FrameIcon { kEthernetIcon, kInvalidEthernetIcon, kWlanIcon, kInvalidWlanIcon };

constexpr COLORREF kUnknownChannelColor = RGB(255, 0, 0);

FrameIcon IconOf(const KFrameData& frame, bool isWlan)
{
    if (isWlan)
        return frame.IsValid() ? kWlanIcon : kInvalidWlanIcon;
    return frame.IsValid() ? kEthernetIcon : kInvalidEthernetIcon;
}

/// Decimal, up to the first character that is no digit; never negative.
int32_t ReadLength(const char* text)
{
    constexpr int kDecimal = 10;
    return std::max<int32_t>(std::strtol(text, nullptr, kDecimal), 0);
}

bool IsHostAdapter(const KAdapterDescription& adapter)
{
    return !adapter.IsCurrent() && adapter.GetChannel() != KAdapterDescription::kNoChannel;
}

} // namespace

void KFrameCollectionWindow::AddColumns()
{
    struct KColumnPlan {
        Column id;
        UINT titleId;
        int width;
        KOMCellEditor* editor;
    };
    const KColumnPlan plans[] = {
        {kDescription, IDS_COLUMN_DESCRIPTION, 140, &mTextEditor},
        {kSource, IDS_COLUMN_SOURCE, 100, nullptr},
        {kDestination, IDS_COLUMN_DESTINATION, 100, nullptr},
        {kProtocol, IDS_COLUMN_PROTOCOL, 80, nullptr},
        {kLength, IDS_COLUMN_LENGTH, 70, &mTextEditor},
        {kPayloadLength, IDS_COLUMN_PAYLOAD_LENGTH, 70, &mTextEditor},
        {kChannel, IDS_COLUMN_CHANNEL, 30, &mChannelEditor},
    };

    for (const auto& [id, titleId, width, editor] : plans) {
        // The simulation edition sends every frame on the block's own channel.
        if (id == kChannel && IsSimulationHost())
            continue;
        KOMColumn& column =
            mList.GetColumnHeader().AddColumn(LoadResourceString(titleId), width, KOMColumn::kResizable, id);
        column.SetEditable(editor != nullptr);
        column.GetCell().SetEditor(editor);
    }
}

int KFrameCollectionWindow::GetChildCount(KOMOutlineView&, KOMObject* item)
{
    return item ? 0 : static_cast<int>(mBlock.GetFrames().Count());
}

KRef<KOMObject> KFrameCollectionWindow::GetChild(KOMOutlineView&, KOMObject* parent, int index)
{
    return parent ? nullptr : mBlock.GetFrames().At(index);
}

KRef<KOMObject> KFrameCollectionWindow::GetCell(KOMOutlineView&, KOMObject* item, KOMColumn& column, KOMCell* cell)
{
    auto* frame = dynamic_cast<KFrameData*>(item);
    if (!frame)
        return nullptr;
    if (auto* label = dynamic_cast<KOMLabelCell*>(cell))
        Decorate(*label, *frame, column);

    switch (column.GetId()) {
    case kDescription: return MakeRef<KOMString>(frame->GetDescription());
    case kSource: return mBlock.GetEngine().GetSourceMacText(*frame);
    case kDestination: return mBlock.GetEngine().GetDestinationMacText(*frame);
    case kProtocol: return KProtocolEngine::GetProtocolNameText(frame->GetProtocolId());
    case kLength: return MakeRef<KOMNumber>(static_cast<int32_t>(frame->GetLength()));
    case kPayloadLength: return frame->GetPayloadLengthValue();
    case kChannel: return frame->GetChannel();
    default: return nullptr;
    }
}

void KFrameCollectionWindow::Decorate(KOMLabelCell& cell, const KFrameData& frame, const KOMColumn& column)
{
    const bool isLeftmost = &column == mList.GetColumnHeader().GetFirstShownColumn();
    const int image = isLeftmost ? IconOf(frame, IsWlan()) : KOMLabelCell::kNoImage;
    cell.SetImage(image, image);

    if (column.GetId() == kChannel) {
        const bool isKnown = mBlock.IsChannelValid(frame.GetChannelText());
        cell.SetTextColor(isKnown ? GetSysColor(COLOR_MENUTEXT) : kUnknownChannelColor);
        cell.SetColorOptions(isKnown ? 0 : uint32_t{KOMLabelCell::kKeepTextColor});
    }
}

bool KFrameCollectionWindow::EditCell(Column id)
{
    KOMColumn* column = mList.GetColumnHeader().FindColumn(id);
    if (column) {
        // Of several dropped frames the last has the current row, but the engine works on the first.
        mList.SelectRow(mList.GetCurrentRow(), false, true);
        mList.EditCell(mList.GetCurrentRow(), column);
    }
    return column != nullptr;
}

bool KFrameCollectionWindow::CanEdit(KOMTextEditor& editor, KOMObject*, KOMObject*)
{
    return editor.GetColumn()->GetId() != kPayloadLength || mBlock.GetEngine().IsPayloadLengthAutomatic();
}

bool KFrameCollectionWindow::CommitText(KOMTextEditor& editor, KOMObject* item, KOMObject*, const char* text)
{
    auto* frame = dynamic_cast<KFrameData*>(item);
    if (!frame)
        return false;

    KProtocolEngine& engine = mBlock.GetEngine();
    const uint32_t column = editor.GetColumn()->GetId();
    if (column == kDescription)
        frame->SetDescription(text);
    else if (column == kLength && frame == engine.GetFrame())
        engine.SetFrameLength(ReadLength(text));
    else if (column == kPayloadLength && frame == engine.GetFrame())
        engine.SetPayloadLength(ReadLength(text));
    mView.OnFrameEdited();
    return true;
}

bool KFrameCollectionWindow::FillList(KOMDropListEditor& editor, KOMObject* item, KOMObject*)
{
    const auto* frame = dynamic_cast<KFrameData*>(item);
    if (!frame)
        return false;
    for (const KAdapterDescription* adapter : mBlock.GetSettings().adapters) {
        if (IsHostAdapter(*adapter))
            editor.Insert(0, FormatText(IsWlan() ? "Ath %i" : "Eth %i", adapter->GetChannel()).c_str());
    }
    editor.Select(std::max(editor.Find(frame->GetChannelText().c_str()), 0));
    return editor.Count() > 0;
}

bool KFrameCollectionWindow::CommitText(KOMDropListEditor&, KOMObject* item, KOMObject*, const char* text, LRESULT)
{
    auto* frame = dynamic_cast<KFrameData*>(item);
    if (!frame)
        return false;
    frame->SetChannelText(text);
    mBlock.UpdateConfiguration();
    MarkConfigurationModified();
    return true;
}
