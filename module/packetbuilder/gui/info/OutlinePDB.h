#pragma once

#include "objectmodel/OMHexDecFormatter.h"
#include "packetbuilder/gui/base/BuilderBlock.h"
#include "packetbuilder/gui/info/FocusReporter.h"
#include "packetbuilder/gui/info/PDBInspector.h"
#include "packetbuilder/protocols/base/EntryDescDataList.h"
#include "ui/controls/BitmapButton.h"
#include "ui/editors/DropListEditor.h"
#include "ui/editors/TextEditor.h"
#include "ui/outline/OutlineView.h"

#include <array>

using KOMPdbOutlineView = KFocusReporter<KOMOutlineView>;

/// A section of the frame information view: the fields of one layer as a tree, and beside it a button for each value
/// that the layer can calculate by itself.
class KOutlinePDB final : public KPDBInspector,
                          public KOMSettings,
                          private KOMPdbOutlineView::KIFocusHandler,
                          private KOMOutlineView::KIDataSource,
                          private KOMOutlineView::KIDelegate,
                          private KOMTextEditor::KIDelegate,
                          private KOMDropListEditor::KIDelegate,
                          private KToolTipParent {
public:
    KOutlinePDB(KIBuilderBlock& block, KProtocol& protocol, KFrameInfoView& owner);
    ~KOutlinePDB() override { Destroy(); }

    /// Most protocols never occur, so there is no window until one of the frames has had this layer.
    HWND CreateView(KOMInspectorView& view) override
    {
        return IsInFrame() ? KPDBInspector::CreateView(view) : Handle();
    }
    std::optional<KInspectorExtent> GetExtent(KOMInspectorView& view) override;
    void Update(KOMInspectorView& view) override;

    uint32_t GetLayerCode() const override { return mProtocol.GetLayerCode(); }
    void TakeFocus(bool forward) override;
    void KillSelection() override { ClearSelection(); }
    std::optional<KFrameRange> GetSelection() const override;
    void SaveState(KFrameData& frame) override;
    void LoadState(KFrameData& frame) override;

    /// Selects the top-level field that holds that bit of the frame, or else none, and scrolls to it.
    void SelectFieldAt(uint32_t bit);
    void ClearSelection();
    /// Commits an open editor.
    void EndEdit() { mTree.EndEdit(true); }

    void SaveSettings(KOMUserSettings& settings) override;
    void LoadSettings(const KOMUserSettings& settings) override;

private:
    enum Column : uint32_t {
        kName = FourCC("NAME"),
        kValue = FourCC("VALU"),
        kPosition = FourCC("POSI"),
        kInterpretation = FourCC("INTE"),
    };

    bool IsInFrame() const { return mBlock.GetEngine().FindLayer(mProtocol.GetId()) != nullptr; }
    bool IsLayerOf(const KFrameData& frame) const { return mProtocol.GetFrame() == &frame && IsInFrame(); }

    // OutlinePDB.cpp
    void OnInitDialog() override;
    void CreateTree();
    void OnControlFocused() override;
    void OnSelectionChanged(KOMOutlineView& tree) override;
    bool OnKeyDown(KOMOutlineView& tree, UINT key) override;
    void OnDoubleClick(KOMOutlineView& tree, int row, KOMColumn& column) override;
    void RevealRow(int row);

    // OutlinePDBButtons.cpp
    void CreateButtons();
    KBitmapButton& ButtonOf(Calculation calculation) { return mButtons[static_cast<size_t>(calculation)]; }
    void ShowSwitches();
    void ToggleChecksum() { Toggle(Calculation::Checksum); }
    void ToggleLength() { Toggle(Calculation::Length); }
    void Toggle(Calculation calculation);
    std::span<const KToolTipEntry> GetToolTipTable() override { return mToolTips; }

    // OutlinePDBCells.cpp
    void AddColumns();
    KOMMutableArray<KEntryDescData>& ChildrenOf(KOMObject* item);
    int GetChildCount(KOMOutlineView& tree, KOMObject* item) override;
    KRef<KOMObject> GetChild(KOMOutlineView& tree, KOMObject* parent, int index) override;
    KRef<KOMObject> GetCell(KOMOutlineView& tree, KOMObject* item, KOMColumn& column, KOMCell* cell) override;
    void PrepareValueCell(KOMColumn& column, const KEntryDescData& field);
    void ExpandState(KOMOutlineView& tree, KOMObject* item, bool& expanded, bool get) override;
    KOMColumn& GetValueColumn() { return *mTree.GetColumnHeader().FindColumn(kValue); }
    void EditValue() { mTree.EditCell(mTree.GetCurrentRow(), &GetValueColumn()); }
    bool CanEditItem(KOMOutlineView& tree, KOMObject* item) override;
    bool CanEdit(KOMTextEditor& editor, KOMObject* item, KOMObject* value) override;
    bool CommitText(KOMTextEditor& editor, KOMObject* item, KOMObject* value, const char* text) override;
    bool FillList(KOMDropListEditor& editor, KOMObject* item, KOMObject* value) override;
    bool CommitText(KOMDropListEditor& editor, KOMObject* item, KOMObject* value, const char* text,
                    LRESULT entryData) override;
    void Write(KEntryDescData& field, const KOMValue& value);

    /// Every item of the tree is one.
    static KEntryDescData& FieldOf(KOMObject* item) { return static_cast<KEntryDescData&>(*item); }

    KIBuilderBlock& mBlock;
    KProtocol& mProtocol;
    KEntryDescDataList mFields;
    int mCurrentRow = kNoRow;
    std::vector<KToolTipEntry> mToolTips;

    KOMHexDecFormatter mHexFormatter;
    KOMTextEditor mTextEditor;
    KOMDropListEditor mListEditor;
    KOMPdbOutlineView mTree;
    /// By Calculation. One that the layer doesn't have gets no window.
    std::array<KBitmapButton, 2> mButtons;
};
