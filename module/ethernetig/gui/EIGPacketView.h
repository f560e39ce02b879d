#pragma once

#include "ethernetig/gui/IEthernetIG.h"
#include "ethernetig/gui/TabStopControls.h"
#include "ui/cells/ButtonCell.h"
#include "ui/cells/CheckboxCell.h"
#include "ui/controls/PopupButton.h"
#include "ui/controls/ResizeableDialog.h"
#include "ui/editors/TextEditor.h"
#include "ui/outline/RowReordering.h"

namespace NEthernetIG::NGUI {

/// The list of messages with its buttons. Here the user adds, deletes, renames, reorders and sends them; the selected
/// one is the block's current message.
class KEIGPacketView : public KResizeableDialog,
                       public KOMSettings,
                       private KRowReordering,
                       private KOMOutlineView::KIDataSource,
                       private KOMOutlineView::KIDelegate,
                       private KOMTextEditor::KIDelegate,
                       private KOMButtonCell::KIDelegate,
                       private KOMCheckboxCell::KIDelegate,
                       private IObserver {
public:
    explicit KEIGPacketView(IEthernetIG& owner);
    ~KEIGPacketView() override { Destroy(); }

    void Reload() { mList.ReloadData(); }

    /// The list and the buttons are apart in the tab order.
    void AddListTo(KTabStopCtrl& group) { group.AddChildCtrl(mList); }
    void AddButtonsTo(KTabStopCtrl& group);

    void SaveSettings(KOMUserSettings& settings) override { mList.SaveSettings(settings); }
    void LoadSettings(const KOMUserSettings& settings) override { mList.LoadSettings(settings); }

protected:
    LRESULT OnMessage(const KMessage& message) override;
    bool OnCommand(const KCommand& command) override;
    void OnInitDialog() override;
    std::span<const KLayoutEntry> GetLayout() const override;

private:
    void CreateList();
    void NewMessage(std::optional<MessageType> type);
    void DeleteSelectedMessage();
    /// Null for a row that doesn't exist.
    IEIGMessage* MessageAt(int row) const { return static_cast<IEIGMessage*>(mList.GetRowObject(row)); }

    void OnNotify(IPublisher&) override { Reload(); }

    // The rows
    int GetChildCount(KOMOutlineView&, KOMObject* item) override;
    KRef<KOMObject> GetChild(KOMOutlineView&, KOMObject*, int index) override;
    void OnRowsChanged(KOMOutlineView&) override { mList.SetFocusable(mList.GetRowCount() > 0); }
    void OnSelectionChanged(KOMOutlineView&) override;
    bool OnKeyDown(KOMOutlineView&, UINT key) override;
    void MoveRow(int from, int to) override;

    // EIGPacketViewCells.cpp
    void AddColumns();
    KRef<KOMObject> GetCell(KOMOutlineView&, KOMObject* item, KOMColumn& column, KOMCell*) override;
    bool CommitText(KOMTextEditor& editor, KOMObject* item, KOMObject*, const char* text) override;
    bool OnClicked(KOMButtonCell& cell, bool pressed) override;
    void OnDoubleClick(KOMOutlineView&, int row, KOMColumn& column) override;
    bool OnToggled(KOMCheckboxCell& cell, bool wasChecked) override;

    IEthernetIG& mOwner;
    KOMTextEditor mTextEditor;
    KOMButtonCell mSendCell;
    KOMCheckboxCell mCycleCell;
    KGenericTabStopCtrl<KOMOutlineView> mList;
    KTabStopButton<KPopupButton> mNewButton;
    KTabStopButton<KButtonCtrl> mDeleteButton;
    KTabStopButton<KButtonCtrl> mHelpButton;
};

} // namespace NEthernetIG::NGUI
