#include "packetbuilder/gui/info/HexViewPDB.h"

#include "framework/window/DC.h"
#include "framework/window/Resources.h"
#include "packetbuilder/gui/info/FrameInfoView.h"
#include "resources/BuilderViewIds.h"
#include "ui/support/Dpi.h"

#include <algorithm>

namespace {

constexpr int kFieldHeight = 21;
constexpr int kLengthFieldWidth = 41;
constexpr int kPositionFieldWidth = 35;
/// Puts a label's text level with that of its field.
constexpr int kLabelDrop = 4;
/// The row of fields above the editor.
constexpr int kTopRowHeight = 25;

constexpr int kLineHeight = 16;
/// The top row and the editor's border.
constexpr int kHeightWithoutLines = 30;
constexpr int kMinimumHeight = 62;

std::string LoadCaption()
{
    const std::string caption = LoadText(IDS_PAYLOAD);
    return caption.empty() ? "Payload" : caption;
}

} // namespace

KHexViewPDB::KHexViewPDB(KIBuilderBlock& block, KFrameInfoView& owner)
    : KPDBInspector(LoadCaption(), owner, IDC_PAYLOAD_BYTES), KFrameHexEditing(block),
      mPayload(block.GetEngine().GetPayloadControl())
{
    Serve(mHexEditor, mLengthField);
    mHexEditor.SetFocusHandler(this);
}

std::optional<KInspectorExtent> KHexViewPDB::GetExtent(KOMInspectorView&)
{
    if (mPayload.GetPayloadLength() == 0)
        return std::nullopt;
    // There is always room for the caret behind the last byte.
    const auto lines = static_cast<int>((mHexEditor.GetDataSize() + 1) / mHexEditor.GetBytesPerLine() + 1);
    const int height = lines * ScaleY(kLineHeight) + ScaleY(kHeightWithoutLines) + 2 * ScaleY(kMargin);
    return ExtentOfHeight(std::max(height, ScaleY(kMinimumHeight)));
}

void KHexViewPDB::Update(KOMInspectorView&)
{
    mLengthField.Enable(mPayload.IsPayloadLengthAutomatic());
    if (!IsTyping())
        Reload();
}

void KHexViewPDB::TakeFocus(bool)
{
    mHexEditor.Focus();
    RevealLine(0);
}

void KHexViewPDB::KillSelection()
{
    mHexEditor.ClearSelection();
    ShowPosition();
}

std::optional<KFrameRange> KHexViewPDB::GetSelection() const
{
    const auto bytes = mHexEditor.HasFocus() ? GetSelectedBytes(mHexEditor) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    return KFrameRange{mPayload.GetPayloadOffset() + bytes->first, bytes->count};
}

void KHexViewPDB::SelectBytes(uint32_t first, uint32_t last)
{
    mHexEditor.SetSelection(first, last);
    ShowPosition();
    RevealCaret(0);
}

void KHexViewPDB::OnInitDialog()
{
    KPDBInspector::OnInitDialog();
    KRect bounds = GetInnerRect();
    const int spacing = ScaleX(kMargin);
    int left = AddField(mLengthField, IDC_PAYLOAD_LENGTH, bounds.right, kLengthFieldWidth, 0);
    left = AddLabel(mLengthLabel, IDC_PAYLOAD_LENGTH_LABEL, left - spacing, IDS_PAYLOAD_LENGTH_LABEL);
    left = AddField(mPositionField, IDC_PAYLOAD_POSITION, left - 2 * spacing, kPositionFieldWidth, ES_READONLY);
    AddLabel(mPositionLabel, IDC_PAYLOAD_POSITION_LABEL, left - spacing, IDS_POSITION_LABEL);

    bounds.top += ScaleY(kTopRowHeight);
    mHexEditor.Create(*this, bounds, mId);
    AddControl({mId, kAnchorFill});
    ShowPosition();
}

bool KHexViewPDB::OnCommand(const KCommand& command)
{
    if (command.id != IDC_PAYLOAD_POSITION || command.code != EN_SETFOCUS)
        return KPDBInspector::OnCommand(command);
    mHexEditor.Focus();
    return true;
}

int KHexViewPDB::AddField(KEditCtrl& field, UINT id, int right, int width, DWORD extraStyle)
{
    const KRect bounds(KPoint(right - ScaleX(width), ScaleY(kMargin)), KSize(ScaleX(width), ScaleY(kFieldHeight)));
    AddTopControl(field, {.parent = *this,
                          .rect = bounds,
                          .style = WS_CHILD | WS_VISIBLE | ES_NUMBER | extraStyle,
                          .exStyle = WS_EX_CLIENTEDGE,
                          .id = id});
    return bounds.left;
}

int KHexViewPDB::AddLabel(KStaticCtrl& label, UINT id, int right, UINT textId)
{
    const std::string text = LoadText(textId);
    const KClientDC dc(*this);
    const KSelectedObject font(dc, DefaultGuiFont());
    const KSize size = dc.TextExtent(text);
    const KRect bounds(KPoint(right - size.cx, ScaleY(kMargin + kLabelDrop)), size);
    AddTopControl(label, {.parent = *this, .rect = bounds, .id = id, .text = text.c_str()});
    return bounds.left;
}

void KHexViewPDB::AddTopControl(KWindow& control, const KCreateParams& params)
{
    control.Create(params);
    control.SetFont(DefaultGuiFont());
    AddControl({params.id, kAnchorTopRight});
}

KRef<KOMData> KHexViewPDB::GetData(KHexEditCtrl& editor)
{
    editor.SetSizeLimit(mPayload.GetPayloadLimit());
    mLengthField.ReloadData();
    return mPayload.GetPayload();
}

void KHexViewPDB::OnDataChanged(KHexEditCtrl&, KOMData& data)
{
    EndTyping();
    mPayload.SetPayload(data.GetBytes());
    mOwner.PostEdit(true);
    Reload();
}

bool KHexViewPDB::OnKeyDown(KHexEditCtrl& editor, UINT key)
{
    if (key == VK_UP && editor.GetCaretIndex() == 0u) {
        LeaveSection(false);
        return false;
    }
    RevealCaret(key);
    return KFrameHexEditing::OnKeyDown(editor, key);
}

void KHexViewPDB::OnCaretChanged(KHexEditCtrl& editor)
{
    KFrameHexEditing::OnCaretChanged(editor);
    mOwner.RefreshRawWindow();
    ShowPosition();
}

bool KHexViewPDB::CanAppend(KHexEditCtrl& editor, uint32_t newLength)
{
    const uint32_t column = newLength % editor.GetBytesPerLine();
    if (column == 0)
        RevealCaret(VK_DOWN);
    // Posted, because the editor doesn't have the new byte yet.
    if (column <= 1)
        mOwner.Post(KOMInspectorView::kLayoutMessage);
    return true;
}

void KHexViewPDB::OnNumberEntered(KNumEditCtrl&, uint32_t value)
{
    // The field also commits when the user merely passes through it.
    if (value != mPayload.GetPayloadLength()) {
        mPayload.SetPayloadLength(value);
        mOwner.PostEdit(true);
    }
    Reload();
}

void KHexViewPDB::Reload()
{
    mHexEditor.ReloadData();
    ShowPosition();
}

void KHexViewPDB::RevealCaret(UINT key)
{
    const auto bytes = GetSelectedBytes(mHexEditor);
    if (!bytes)
        return;
    const uint32_t perLine = mHexEditor.GetBytesPerLine();
    const uint32_t bitsPerLine = perLine * CHAR_BIT;
    const uint32_t bitInLine = mHexEditor.GetCaretBitOffset().value_or(0) % bitsPerLine;
    constexpr uint32_t kBitsPerDigit = 4;

    auto line = static_cast<int>(bytes->first / perLine);
    if (key == VK_UP || (key == VK_LEFT && bitInLine == 0))
        --line;
    else if (key == VK_DOWN || (key == VK_RIGHT && bitInLine == bitsPerLine - kBitsPerDigit))
        ++line;
    RevealLine(std::max(line, 0));
}

void KHexViewPDB::RevealLine(int line)
{
    const KSize cell = mHexEditor.GetCharSize();
    const KPoint corner = ToClient(mHexEditor.ToScreen(KPoint(0, line * cell.cy)));
    mOwner.EnsureVisible(this, {corner, cell});
}
