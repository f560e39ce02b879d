#pragma once

#include "packetbuilder/gui/base/BuilderBlock.h"
#include "packetbuilder/gui/base/FrameSelection.h"
#include "ui/hexedit/HexEditCtrl.h"
#include "ui/hexedit/NumEditCtrl.h"

/// What the owners of the raw frame's and the payload's hex editors do alike. Each has a length field beside its
/// editor.
class KFrameHexEditing : protected KHexEditCtrl::KIDataSource,
                         protected KHexEditCtrl::KIDelegate,
                         protected KNumEditCtrl::KIDataSource,
                         protected KNumEditCtrl::KIDelegate {
protected:
    explicit KFrameHexEditing(KIBuilderBlock& block) : mBlock(block) {}
    ~KFrameHexEditing() = default;

    void Serve(KHexEditCtrl& editor, KNumEditCtrl& lengthField);

    /// Whether the editor holds bytes that the frame doesn't have yet, and that a reload would drop.
    bool IsTyping() const { return mTyping; }
    void EndTyping() { mTyping = false; }

    // Overrides call these too.
    void OnEdit() override { mTyping = true; }
    bool OnKeyDown(KHexEditCtrl& editor, UINT key) override;
    void OnCaretChanged(KHexEditCtrl& editor) override;

    /// The selected bytes, or else the one under the caret.
    static std::optional<KFrameRange> GetSelectedBytes(const KHexEditCtrl& editor);
    /// The caret's index, or "-".
    static std::string GetPositionText(const KHexEditCtrl& editor);

    KIBuilderBlock& mBlock;

private:
    bool mTyping = false;
};
