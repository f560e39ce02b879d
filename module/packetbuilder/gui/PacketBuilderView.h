#pragma once

#include "packetbuilder/gui/info/FrameInfoView.h"
#include "packetbuilder/gui/list/FrameCollectionWindow.h"
#include "packetbuilder/gui/raw/RawFrameWindow.h"
#include "ui/split/SplitView.h"

/// A packet builder's window: the frame list above the current frame's fields and bytes. It keeps the three panes in
/// step, and holds their view state, also while it has no window.
class KPacketBuilderView final : public KOMSplitView, public KOMObject, public KIBuilderView {
public:
    explicit KPacketBuilderView(KIBuilderBlock& block);
    ~KPacketBuilderView() override { Destroy(); }

    /// In the client rectangle that the view saved last, or else over the parent's whole client area.
    bool Create(HWND parent);
    /// Nothing for an unknown bus.
    static void ShowHelp(BusProtocol bus);

    KOMUserSettings& GetSettingsTable() { return mSettingsTable; }
    /// Brings the settings table up to date. Does nothing without a window.
    void SaveState();
    void LoadSettings(const KOMUserSettings& settings) override;

    void Notify(ViewCommand command) override;
    void OnFrameEdited() override;
    void FinishEdits() override;
    void SetCurrentFrame(KOMObject* object) override;
    void ForgetFrame(const KFrameData& frame) override;
    void Refresh() override { Refresh(false); }
    void Refresh(bool reevaluate) override;
    void RefreshRawWindow() override { mRawWindow.Refresh(); }
    void NotifyRawSelection() override { mInfoView.OnRawSelectionChanged(); }
    void TakeFocusFrom(HWND window) override;

private:
    LRESULT OnMessage(const KMessage& message) override;
    bool OnCommand(const KCommand& command) override;

    void OnCreate();
    void AddPanes();
    void AddTitledPane(HWND window, KSize minimumSize, UINT titleId);
    void OnDestroy();
    void OnCurrentFrameChanged();
    void OnConfigurationChanged();
    void Reevaluate();
    void HandOut(KFrameData* frame);

    KIBuilderBlock& mBlock;
    KFrameData* mCurrentFrame = nullptr;
    /// The engine's frame was edited, and has not been laid out since.
    bool mReevaluationDue = false;
    /// A command that ends in a refresh is on its way.
    bool mRefreshDue = false;
    KOMUserSettings mSettingsTable;

    KFrameCollectionWindow mFrameList{mBlock, *this};
    KRawFrameWindow mRawWindow{mBlock, *this};
    KFrameInfoView mInfoView{mBlock, *this};
};
