#pragma once

#include "packetbuilder/gui/base/FrameHexEditing.h"
#include "packetbuilder/gui/info/FocusReporter.h"
#include "packetbuilder/gui/info/PDBInspector.h"

using KPdbHexEditCtrl = KFocusReporter<KHexEditCtrl>;

/// The last section of the frame information view: the bytes behind the last header, and their number. It is as high
/// as its lines, so the frame information view does the scrolling.
class KHexViewPDB final : public KPDBInspector, private KPdbHexEditCtrl::KIFocusHandler, private KFrameHexEditing {
public:
    KHexViewPDB(KIBuilderBlock& block, KFrameInfoView& owner);
    ~KHexViewPDB() override { Destroy(); }

    std::optional<KInspectorExtent> GetExtent(KOMInspectorView& view) override;
    void Update(KOMInspectorView& view) override;

    void TakeFocus(bool forward) override;
    void KillSelection() override;
    /// Only while the editor has the focus.
    std::optional<KFrameRange> GetSelection() const override;
    /// Selects bytes of the payload, and scrolls to the first.
    void SelectBytes(uint32_t first, uint32_t last);

private:
    void OnInitDialog() override;
    bool OnCommand(const KCommand& command) override;
    /// These two place a control to the left of an x, and answer its own left edge.
    int AddField(KEditCtrl& field, UINT id, int right, int width, DWORD extraStyle);
    int AddLabel(KStaticCtrl& label, UINT id, int right, UINT textId);
    void AddTopControl(KWindow& control, const KCreateParams& params);

    void OnControlFocused() override { ReportFocus(); }
    KRef<KOMData> GetData(KHexEditCtrl& editor) override;
    void OnDataChanged(KHexEditCtrl& editor, KOMData& data) override;
    bool OnKeyDown(KHexEditCtrl& editor, UINT key) override;
    void OnCaretChanged(KHexEditCtrl& editor) override;
    bool CanAppend(KHexEditCtrl& editor, uint32_t newLength) override;
    std::optional<uint32_t> GetNumber(KNumEditCtrl&) override { return mPayload.GetPayloadLength(); }
    void OnNumberEntered(KNumEditCtrl& field, uint32_t value) override;

    void Reload();
    void ShowPosition() const { mPositionField.SetText(GetPositionText(mHexEditor)); }
    /// Scrolls to the line where the caret will be after that key.
    void RevealCaret(UINT key);
    void RevealLine(int line);

    KIPayloadControl& mPayload;

    KStaticCtrl mPositionLabel;
    KEditCtrl mPositionField;
    KStaticCtrl mLengthLabel;
    KNumEditCtrl mLengthField{0};
    KPdbHexEditCtrl mHexEditor;
};
