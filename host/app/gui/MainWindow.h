#pragma once

#include "host/app/gui/BlockTabs.h"
#include "host/app/gui/HelpWindow.h"
#include "host/app/gui/InsertMenu.h"
#include "host/app/gui/TraceList.h"
#include "host/app/session/Session.h"

namespace NHost {

/// The menu, the blocks' tabs, the trace below them, and a status bar. Closing it posts WM_QUIT.
class KMainWindow final : public KWindow, private KHostListener {
public:
    /// Opens the window, with those of the session's blocks.
    explicit KMainWindow(KSession& session);
    ~KMainWindow() override;

    void StartMeasurement();
    /// Whether a measurement has ended in a failure, which the user has been told about.
    bool HasFailed() const { return mFailed; }
    /// Has an open in-place editor hand over its text, so that it gets saved.
    void CommitEdits();

private:
    class KStatusBar final : public KWindow {
        const char* WindowClass() const override { return STATUSCLASSNAMEA; }
    };

    // MainWindow.cpp: the window and its layout.
    LRESULT OnMessage(const KMessage& message) override;
    void CreatePanes();
    void Layout();
    bool IsOnSplitter(KPoint point) const;
    void OnMouseMove(KPoint point);
    void RestoreFocus();
    void OnTick();
    void UpdateTitle();
    void UpdateStatus();
    std::string ConfigurationName() const;

    void OnBlockAdded(KHostedBlock& block) override { mTabs.Add(block); }
    void OnBlockRemoved(KHostedBlock& block) override { mTabs.Remove(block); }
    void OnModifiedChanged() override { UpdateTitle(); }
    void OnHelpTopic(HelpTopic topic) override;

    // MainWindowCommands.cpp: what the menu does.
    void OnMenuOpening(HMENU menu);
    void OnUpdateCommand(KCommandUpdate& update) override;
    bool OnCommand(const KCommand& command) override;
    void Execute(UINT command);
    void OnNew();
    void OnOpen();
    bool Save();
    bool SaveAs();
    bool SaveTo(const std::string& path);
    void OnClose();
    void OnRename(KHostedBlock& block);
    void OnRemove(KHostedBlock& block);
    void OnHelp();
    void StopMeasurement();
    /// False when the user would rather keep the modified configuration.
    bool MayDropConfiguration();
    void ShowLoadedConfiguration();
    /// Tells the user about a KHostError from the action, and answers false then.
    bool Attempt(const std::function<void()>& action);

    KSession& mSession;
    KHost& mHost = mSession.Host();
    KSetup& mSetup = mHost.Setup();
    KInsertMenu mInsertMenu{mHost};
    KBlockTabs mTabs;
    KTraceList mTrace{mHost.Network()};
    KStatusBar mStatus;
    KHelpWindow mHelp;
    int mTraceHeight;
    /// Where the focus returns to when the window is activated again.
    KWindowHandle mLastFocus;
    std::string mStatusText;
    bool mFailed = false;
};

} // namespace NHost
