#pragma once

#include "packetbuilder/gui/base/BuilderBlock.h"
#include "packetbuilder/gui/base/BuilderView.h"
#include "packetbuilder/gui/drop/FrameDropTarget.h"
#include "ui/controls/PopupButton.h"
#include "ui/controls/ResizeableDialog.h"
#include "ui/editors/DropListEditor.h"
#include "ui/editors/TextEditor.h"
#include "ui/outline/RowReordering.h"

/// The pane with a row for each frame of the block, and the buttons that add, delete, configure and send frames.
class KFrameCollectionWindow final : public KResizeableDialog,
                                     public KOMSettings,
                                     private KRowReordering,
                                     private KOMOutlineView::KIDataSource,
                                     private KOMOutlineView::KIDelegate,
                                     private KOMTextEditor::KIDelegate,
                                     private KOMDropListEditor::KIDelegate,
                                     private KFrameDropTarget::KIFrameDrop,
                                     private KPopupButton::KIDelegate {
public:
    KFrameCollectionWindow(KIBuilderBlock& block, KIBuilderView& view);
    ~KFrameCollectionWindow() override { Destroy(); }

    void ReloadList();
    void FocusList() const { mList.Focus(); }
    /// Focuses the list too, unless it is empty.
    void SelectFirstFrame();

    void SaveSettings(KOMUserSettings& settings) override;
    void LoadSettings(const KOMUserSettings& settings) override;

private:
    enum Column : uint32_t {
        kDescription = FourCC("DESC"),
        kSource = FourCC("SOUR"),
        kDestination = FourCC("DEST"),
        kProtocol = FourCC("PROT"),
        kLength = FourCC("SIZE"),
        kPayloadLength = FourCC("PYLD"),
        kChannel = FourCC("CHAN"),
    };

    // FrameCollectionWindow.cpp
    std::span<const KLayoutEntry> GetLayout() const override;
    void DoDataExchange(KDataExchange& exchange) override;
    void OnInitDialog() override;
    LRESULT OnMessage(const KMessage& message) override;
    void CreateList();
    void OnSelectionChanged(KOMOutlineView& list) override;
    bool OnKeyDown(KOMOutlineView& list, UINT key) override;
    /// These two tell whether the key was theirs.
    bool HandleKey(UINT key);
    bool HandleShortcut(UINT key);
    void UpdateSendButton() const;
    KFrameData* GetSelectedFrame() const { return dynamic_cast<KFrameData*>(mList.GetSelectedObject()); }
    bool IsWlan() const { return mBlock.GetBusProtocol() == BusProtocol::Wlan; }

    // FrameCollectionWindowCommands.cpp
    bool OnCommand(const KCommand& command) override;
    void PrepareMenu(KMenu& menu) override;
    void OnAddPacket();
    void AddFrameFromTemplate(ProtocolId kind);
    void OnFramesDropped(const KOMMutableArray<KFrameData>& frames) override;
    void ShowAppendedFrames(int count);
    void OnDelete();
    void OnConfiguration();
    void OnSend();
    void CopyFrame() { mCopiedFrame = GetSelectedFrame(); }
    void PasteFrame();
    void MoveRow(int from, int to) override;

    // FrameCollectionWindowCells.cpp
    void AddColumns();
    int GetChildCount(KOMOutlineView& list, KOMObject* item) override;
    KRef<KOMObject> GetChild(KOMOutlineView& list, KOMObject* parent, int index) override;
    KRef<KOMObject> GetCell(KOMOutlineView& list, KOMObject* item, KOMColumn& column, KOMCell* cell) override;
    void ExpandState(KOMOutlineView&, KOMObject*, bool& expanded, bool) override { expanded = false; }
    void Decorate(KOMLabelCell& cell, const KFrameData& frame, const KOMColumn& column);
    /// False when the list has no such column.
    bool EditCell(Column column);
    bool CanEdit(KOMTextEditor& editor, KOMObject* item, KOMObject* value) override;
    bool CommitText(KOMTextEditor& editor, KOMObject* item, KOMObject* value, const char* text) override;
    bool FillList(KOMDropListEditor& editor, KOMObject* item, KOMObject* value) override;
    bool CommitText(KOMDropListEditor& editor, KOMObject* item, KOMObject* value, const char* text,
                    LRESULT entryData) override;

    KIBuilderBlock& mBlock;
    KIBuilderView& mView;
    /// Not a copy: that is made when pasting.
    KRef<KFrameData> mCopiedFrame;
    /// Only ever compared.
    const KOMObject* mLastSelected = nullptr;

    KOMTextEditor mTextEditor;
    KOMDropListEditor mChannelEditor;
    KOMOutlineView mList;
    KPopupButton mAddButton;
    KButtonCtrl mSendButton;
    KFrameDropTarget mDropTarget{*this};
};
