#include "packetbuilder/gui/raw/RawFrameWindow.h"

#include "framework/window/Resources.h"
#include "plugin/host/HostAccess.h"
#include "resources/BuilderViewIds.h"
#include "ui/support/Dpi.h"

namespace {

constexpr uint32_t kKeyBytesPerLine = FourCC("bpln");

constexpr KSize kMinimumSize(445, 50);
constexpr int kMargin = 5;
constexpr int kEditorTop = 30;

struct KLineChoice {
    UINT textId;
    /// 0 for as many as fit.
    uint32_t bytes;
};

constexpr KLineChoice kLineChoices[] = {
    {IDS_LINE_AUTO, 0}, {IDS_LINE_8, 8}, {IDS_LINE_16, 16}, {IDS_LINE_32, 32}, {IDS_LINE_64, 64},
};

constexpr KLayoutEntry kLayout[] = {
    {IDC_BYTES_PER_LINE, kAnchorTopLeft},      {IDC_FRAME_LENGTH, kAnchorTopRight},
    {IDC_FRAME_LENGTH_LABEL, kAnchorTopRight}, {IDC_RAW_POSITION, kAnchorTopRight},
    {IDC_RAW_POSITION_LABEL, kAnchorTopRight}, {IDC_RAW_BYTES, kAnchorFill},
};

} // namespace

KRawFrameWindow::KRawFrameWindow(KIBuilderBlock& block, KIBuilderView& view)
    : KResizeableDialog(IDD_RAW_FRAME), KFrameHexEditing(block), mView(view)
{
    HideSizeGrip();
    SetMinimumSize(Scale(kMinimumSize));
    Serve(mHexEditor, mLengthField);
}

void KRawFrameWindow::SetFrame(KFrameData* frame)
{
    mFrame = frame;
    EndTyping();
    Refresh();
}

void KRawFrameWindow::Refresh()
{
    if (!mHexEditor.Exists() || IsTyping())
        return;
    mHexEditor.ReloadData();
    mHexEditor.Enable(mFrame != nullptr);
    mLengthField.Enable(mFrame != nullptr);
    MarkSelection();
    ShowPosition();
}

std::optional<KFrameRange> KRawFrameWindow::GetBitSelection() const
{
    if (const auto bits = mHexEditor.GetSelectionBits())
        return KFrameRange{bits->first, bits->last - bits->first + CHAR_BIT};
    if (const auto caret = mHexEditor.GetCaretBitOffset())
        return KFrameRange{*caret, CHAR_BIT};
    return std::nullopt;
}

void KRawFrameWindow::SaveSettings(KOMUserSettings& settings)
{
    settings.SetInt(ControlId(), kKeyBytesPerLine, mBytesPerLine.Selection());
    mHexEditor.SaveSettings(settings);
}

void KRawFrameWindow::LoadSettings(const KOMUserSettings& settings)
{
    const int choice = settings.GetInt(ControlId(), kKeyBytesPerLine, 0);
    mBytesPerLine.Select(choice >= 0 && choice < mBytesPerLine.Count() ? choice : 0);
    mHexEditor.LoadSettings(settings);
}

std::span<const KLayoutEntry> KRawFrameWindow::GetLayout() const
{
    return kLayout;
}

void KRawFrameWindow::DoDataExchange(KDataExchange& exchange)
{
    exchange.Control(IDC_BYTES_PER_LINE, mBytesPerLine);
    exchange.Control(IDC_RAW_POSITION, mPositionField);
    exchange.Control(IDC_FRAME_LENGTH, mLengthField);
}

void KRawFrameWindow::OnInitDialog()
{
    KResizeableDialog::OnInitDialog();
    for (const KLineChoice& choice : kLineChoices)
        mBytesPerLine.Add(LoadText(choice.textId));

    KRect bounds = ClientRect().Deflated(ScaleX(kMargin), ScaleY(kMargin));
    bounds.top = ScaleY(kEditorTop);
    mHexEditor.Create(*this, bounds, IDC_RAW_BYTES);
}

LRESULT KRawFrameWindow::OnMessage(const KMessage& message)
{
    const LRESULT result = KResizeableDialog::OnMessage(message);
    if (IsHidingMessage(message))
        mView.TakeFocusFrom(*this);
    return result;
}

bool KRawFrameWindow::OnCommand(const KCommand& command)
{
    if (command.id == IDC_BYTES_PER_LINE && command.code == CBN_SELCHANGE)
        ApplyBytesPerLine();
    else if (command.id == IDC_RAW_POSITION && command.code == EN_SETFOCUS)
        Focus();
    else
        return KResizeableDialog::OnCommand(command);
    return true;
}

KRef<KOMData> KRawFrameWindow::GetData(KHexEditCtrl&)
{
    ShowLength(mFrame ? mFrame->GetLength() : 0);
    return mFrame ? MakeRef<KOMData>(mFrame->GetRawBytes()) : nullptr;
}

void KRawFrameWindow::OnDataChanged(KHexEditCtrl&, KOMData& data)
{
    EndTyping();
    if (mFrame) {
        mBlock.GetEngine().SetFrameBytes(data.GetBytes());
        ShowLength(mFrame->GetLength());
        mView.OnFrameEdited();
    }
    ShowPosition();
}

void KRawFrameWindow::OnCaretChanged(KHexEditCtrl& editor)
{
    KFrameHexEditing::OnCaretChanged(editor);
    ShowPosition();
    if (editor.HasFocus())
        mView.NotifyRawSelection();
}

bool KRawFrameWindow::CanAppend(KHexEditCtrl&, uint32_t newLength)
{
    ShowLength(newLength);
    ShowPosition();
    return true;
}

std::optional<uint32_t> KRawFrameWindow::GetNumber(KNumEditCtrl&)
{
    return mFrame ? std::optional(mShownLength) : std::nullopt;
}

void KRawFrameWindow::OnNumberEntered(KNumEditCtrl&, uint32_t value)
{
    if (mFrame && value != mFrame->GetLength()) {
        mBlock.GetEngine().SetFrameLength(static_cast<int32_t>(value));
        mView.OnFrameEdited();
    }
    // A text that was out of bounds must not stay, even when the length does.
    ShowLength(mFrame ? mFrame->GetLength() : 0);
    ShowPosition();
}

void KRawFrameWindow::ApplyBytesPerLine()
{
    const auto choice = static_cast<size_t>(mBytesPerLine.Selection());
    mHexEditor.SetBytesPerLine(choice < std::size(kLineChoices) ? kLineChoices[choice].bytes : 0);
    MarkConfigurationModified();
}

void KRawFrameWindow::MarkSelection()
{
    if (const auto bytes = mSelectionSource ? mSelectionSource->GetSelection() : std::nullopt;
        bytes && bytes->count > 0)
        mHexEditor.SetSelection(bytes->first, bytes->first + bytes->count - 1);
    else
        mHexEditor.ClearSelection();
}

void KRawFrameWindow::ShowLength(size_t length)
{
    mShownLength = length;
    mLengthField.ReloadData();
}
