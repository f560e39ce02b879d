// The section's window, its selection and keys, and its view state.

#include "packetbuilder/gui/info/OutlinePDB.h"

#include "packetbuilder/gui/info/FrameInfoView.h"
#include "ui/support/Dpi.h"

#include <algorithm>

namespace {

/// The margins and the tree's border.
constexpr int kHeightWithoutRows = 14;
constexpr int kButtonColumnWidth = 30;

} // namespace

KOutlinePDB::KOutlinePDB(KIBuilderBlock& block, KProtocol& protocol, KFrameInfoView& owner)
    : KPDBInspector(protocol.GetName(), owner, static_cast<UINT>(protocol.GetId())), mBlock(block), mProtocol(protocol)
{
    mHexFormatter.SetHexBase();
    mHexFormatter.SetPrefixPadding();
    mTextEditor.SetDelegate(this);
    mListEditor.SetDelegate(this);
    mListEditor.SetEditable(true);
    mTree.SetDataSource(this);
    mTree.SetDelegate(this);
    mTree.SetFocusHandler(this);
}

std::optional<KInspectorExtent> KOutlinePDB::GetExtent(KOMInspectorView&)
{
    return ExtentOfHeight(ScaleY(kHeightWithoutRows) + mTree.GetRowCount() * mTree.GetRowHeight());
}

void KOutlinePDB::Update(KOMInspectorView&)
{
    if (!Exists() || !IsInFrame())
        return;
    mFields.Rebuild(&mProtocol);
    mTree.ReloadData();
    if (mCurrentRow != kNoRow)
        mTree.SelectRow(mCurrentRow, false, false);
}

void KOutlinePDB::TakeFocus(bool forward)
{
    mTree.Focus();
    mTree.SelectRow(forward ? 0 : mTree.GetRowCount() - 1, false, false);
    RevealRow(mTree.GetCurrentRow());
}

std::optional<KFrameRange> KOutlinePDB::GetSelection() const
{
    KOMObject* selected = mTree.GetSelectedObject();
    if (!selected)
        return std::nullopt;
    const KEntryDescData& field = FieldOf(selected);
    return KFrameRange{(mProtocol.GetBitOffset() + field.GetBitPosition()) / CHAR_BIT, field.GetByteCount()};
}

void KOutlinePDB::SelectFieldAt(uint32_t bit)
{
    const auto found = std::ranges::find_if(mFields, [&](const KEntryDescData* field) {
        const uint32_t first = mProtocol.GetBitOffset() + field->GetBitPosition();
        return first <= bit && bit < first + field->GetBitLength();
    });
    if (found == mFields.end())
        return ClearSelection();
    // Noted first: the raw frame needs no refresh for a selection that comes from there.
    mCurrentRow = mTree.FindRow(*found);
    mTree.SelectRow(mCurrentRow, false, false);
    RevealRow(mCurrentRow);
}

void KOutlinePDB::ClearSelection()
{
    if (std::exchange(mCurrentRow, kNoRow) != kNoRow)
        mTree.ClearSelection();
}

void KOutlinePDB::SaveSettings(KOMUserSettings& settings)
{
    if (KFrameData* frame = mOwner.GetFrameSettings())
        SaveState(*frame);
    for (int row = 0; row < mTree.GetRowCount(); ++row)
        settings.SetInt(mId, NViewKey::kExpanded, mTree.IsRowExpanded(row), row);
}

void KOutlinePDB::LoadSettings(const KOMUserSettings& settings)
{
    using Mode = KOMOutlineView::ExpandMode;
    for (int row = 0; row < mTree.GetRowCount(); ++row)
        mTree.ExpandRow(row, settings.GetInt(mId, NViewKey::kExpanded, 1, row) > 0 ? Mode::Expand : Mode::Collapse);
}

void KOutlinePDB::OnInitDialog()
{
    KPDBInspector::OnInitDialog();
    CreateTree();
    CreateButtons();
    KToolTipParent::Attach(*this);
}

void KOutlinePDB::CreateTree()
{
    std::string name = mCaption + "_PDB";
    std::ranges::replace(name, ' ', '_');
    KRect bounds = GetInnerRect();
    if (mProtocol.GetLayerFlags() != 0)
        bounds.right -= ScaleX(kButtonColumnWidth);
    mTree.Create({.parent = *this, .rect = bounds, .exStyle = WS_EX_CLIENTEDGE, .id = mId, .text = name.c_str()});
    AddControl({mId, kAnchorFill});

    mTree.SetHeaderHeight(0);
    mTree.LoadExpandGlyphs();
    mTree.SetStyle(KOMOutlineView::kNoFocusRect);
    mTree.GetColumnHeader().SetStyle(KOMColumnHeader::kFit);
    mTree.Attach(mTree);
    AddColumns();
}

void KOutlinePDB::OnControlFocused()
{
    ReportFocus();
    mOwner.PostEdit(false);
}

void KOutlinePDB::OnSelectionChanged(KOMOutlineView&)
{
    if (std::exchange(mCurrentRow, mTree.GetCurrentRow()) != mTree.GetCurrentRow())
        mOwner.PostEdit(false);
}

bool KOutlinePDB::OnKeyDown(KOMOutlineView&, UINT key)
{
    if (key == VK_F2 || key == VK_APPS) {
        EditValue();
        return false;
    }
    if (key != VK_UP && key != VK_DOWN)
        return true;

    const int row = mTree.GetCurrentRow() + (key == VK_DOWN ? 1 : -1);
    const bool staysInside = row >= 0 && row < mTree.GetRowCount();
    if (staysInside)
        RevealRow(row);
    else
        LeaveSection(key == VK_DOWN);
    return staysInside;
}

void KOutlinePDB::OnDoubleClick(KOMOutlineView&, int row, KOMColumn&)
{
    if (row != kNoRow)
        mTree.SelectRow(row, false, false);
    EditValue();
}

void KOutlinePDB::RevealRow(int row)
{
    if (const auto rect = mTree.GetRowRect(row))
        mOwner.EnsureVisible(this, ToClient(mTree.ToScreen(*rect)));
}
