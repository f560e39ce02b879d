#pragma once

#include "packetbuilder/gui/base/BuilderView.h"
#include "packetbuilder/gui/base/FrameHexEditing.h"
#include "ui/controls/ResizeableDialog.h"
#include "ui/view/Settings.h"

/// The pane with all bytes of the current frame, and its length.
class KRawFrameWindow final : public KResizeableDialog,
                              public KIFrameSelection,
                              public KOMSettings,
                              private KFrameHexEditing {
public:
    KRawFrameWindow(KIBuilderBlock& block, KIBuilderView& view);
    ~KRawFrameWindow() override { Destroy(); }

    /// The engine's current frame, or null. Drops what was typed and not committed.
    void SetFrame(KFrameData* frame);
    /// The pane whose selection is marked in the bytes.
    void SetSelectionSource(const KIFrameSelection* source) { mSelectionSource = source; }
    /// Does nothing while the user is typing.
    void Refresh();

    std::optional<KFrameRange> GetSelection() const override { return GetSelectedBytes(mHexEditor); }
    std::optional<KFrameRange> GetBitSelection() const override;

    void SaveSettings(KOMUserSettings& settings) override;
    void LoadSettings(const KOMUserSettings& settings) override;

private:
    std::span<const KLayoutEntry> GetLayout() const override;
    void DoDataExchange(KDataExchange& exchange) override;
    void OnInitDialog() override;
    LRESULT OnMessage(const KMessage& message) override;
    bool OnCommand(const KCommand& command) override;

    KRef<KOMData> GetData(KHexEditCtrl& editor) override;
    void OnDataChanged(KHexEditCtrl& editor, KOMData& data) override;
    void OnCaretChanged(KHexEditCtrl& editor) override;
    bool CanAppend(KHexEditCtrl& editor, uint32_t newLength) override;
    std::optional<uint32_t> GetNumber(KNumEditCtrl& field) override;
    void OnNumberEntered(KNumEditCtrl& field, uint32_t value) override;

    void ApplyBytesPerLine();
    void MarkSelection();
    void ShowLength(size_t length);
    void ShowPosition() const { mPositionField.SetText(GetPositionText(mHexEditor)); }

    KIBuilderView& mView;
    const KIFrameSelection* mSelectionSource = nullptr;
    KFrameData* mFrame = nullptr;
    /// Runs ahead of the frame's length while the user appends bytes.
    uint32_t mShownLength = 0;

    KComboBoxCtrl mBytesPerLine;
    KEditCtrl mPositionField;
    KNumEditCtrl mLengthField{KFrameData::kMinLength};
    KHexEditCtrl mHexEditor;
};
