#pragma once

#include "packetbuilder/frames/FrameData.h"
#include "packetbuilder/gui/base/FrameSelection.h"
#include "packetbuilder/gui/info/DynamicDialog.h"
#include "ui/inspector/Inspector.h"

class KFrameInfoView;

/// A section of the frame information view. Only one section at a time shows a selection, and the arrow keys lead from
/// one into the next.
class KPDBInspector : public KDynamicDialog, public KIInspector {
public:
    class KIFocusHandler {
    public:
        virtual void OnFocus(KPDBInspector& inspector) = 0;
        /// The user has run out of the section's end, or out of its start.
        virtual void MoveFocus(KPDBInspector& inspector, bool forward) = 0;

    protected:
        ~KIFocusHandler() = default;
    };

    void SetFocusHandler(KIFocusHandler* handler) { mFocusHandler = handler; }

    HWND CreateView(KOMInspectorView& view) override;
    void DestroyView(KOMInspectorView&) override { Destroy(); }
    std::string GetCaption(KOMInspectorView&) override { return mCaption; }
    bool CanShow(KOMInspectorView&) override { return true; }

    /// 0 for a section that shows no layer.
    virtual uint32_t GetLayerCode() const { return 0; }
    /// Going forward, the user enters the section at its start.
    virtual void TakeFocus(bool forward) = 0;
    virtual void KillSelection() = 0;
    /// In bytes of the frame.
    virtual std::optional<KFrameRange> GetSelection() const = 0;

    /// What the section keeps with the current frame.
    virtual void SaveState(KFrameData&) {}
    virtual void LoadState(KFrameData&) {}

protected:
    /// Around and between a section's controls, before scaling.
    static constexpr int kMargin = 5;

    KPDBInspector(std::string caption, KFrameInfoView& owner, UINT id);

    LRESULT OnMessage(const KMessage& message) override;

    /// A fixed height, and the width of the owner.
    KInspectorExtent ExtentOfHeight(int height) const;
    KRect GetInnerRect() const;
    void ReportFocus();
    void LeaveSection(bool forward);

    const std::string mCaption;
    KFrameInfoView& mOwner;
    /// The id of the section's main control, and of its view state.
    const UINT mId;

private:
    KIFocusHandler* mFocusHandler = nullptr;
};
