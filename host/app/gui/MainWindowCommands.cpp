/*
 * Carries out the main window's menu commands. A command comes in at OnCommand, which asks
 * OnUpdateCommand whether it may run now and then calls Execute inside Attempt, so that a
 * KHostError ends in a message box. What replaces the configuration first goes through
 * MayDropConfiguration, then stops the measurement, and only then changes the session. An open
 * editor may hold text that the setup doesn't have yet, so CommitEdits comes before a save, before
 * the question about changes and before a start.
 */
#include "host/app/gui/MainWindow.h"

#include "framework/window/Menu.h"
#include "host/app/gui/Dialogs.h"
#include "host/app/gui/HostIds.h"
#include "host/app/gui/UserGuide.h"
#include "host/app/session/Console.h"
#include "host/core/config/HostError.h"

namespace NHost {
namespace {

// Counted from 0. OnMenuOpening finds the Insert menu by this position alone, so it has to stay
// second in the menu bar.
constexpr int kInsertMenuPosition = 1;

/// Lets the blocks' windows do what they have put off with a posted command.
void RunPostedCommands()
{
    for (MSG message; PeekMessageA(&message, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE);) {
        // WM_QUIT gets past the filter. It is posted again, because the outer message loop must
        // see it to end.
        if (message.message == WM_QUIT)
            return PostQuitMessage(0);
        DispatchMessageA(&message);
    }
}

} // namespace

void KMainWindow::OnMenuOpening(HMENU menu)
{
    // The items of the system menu belong to Windows, so they are not updated as commands.
    if (menu == GetSystemMenu(mHandle, FALSE))
        return;
    UpdateMenuCommands(menu, *this);
    if (menu == GetSubMenu(GetMenu(mHandle), kInsertMenuPosition))
        mInsertMenu.Fill(menu);
}

void KMainWindow::OnUpdateCommand(KCommandUpdate& update)
{
    const bool running = mHost.Measurement().IsRunning();
    const bool hasBlock = mTabs.CurrentBlock() != nullptr;
    switch (update.id) {
    case IDM_RENAME:
    case IDM_BLOCK_HELP: update.enabled = hasBlock; break;
    case IDM_REMOVE: update.enabled = hasBlock && !running; break;
    case IDM_NEXT_BLOCK:
    case IDM_PREVIOUS_BLOCK: update.enabled = mSetup.BlockCount() > 1; break;
    case IDM_START: update.enabled = !running; break;
    case IDM_STOP: update.enabled = running; break;
    case IDM_HEXADECIMAL: update.checked = mHost.Settings().Radix() == SettingKind::Hexadecimal; break;
    case IDM_DECIMAL: update.checked = mHost.Settings().Radix() == SettingKind::Decimal; break;
    // Blocks can't be inserted during a measurement. Other commands without a case above stay
    // available.
    default: update.enabled = !(running && mInsertMenu.Has(update.id));
    }
}

bool KMainWindow::OnCommand(const KCommand& command)
{
    if (command.control)
        return false;
    // The state is worked out anew, because a measurement may have started or ended since the menu
    // was last updated.
    KCommandUpdate state{command.id};
    OnUpdateCommand(state);
    if (state.enabled)
        Attempt([&] { Execute(command.id); });
    return true;
}

void KMainWindow::Execute(UINT command)
{
    switch (command) {
    case IDM_NEW: return OnNew();
    case IDM_OPEN: return OnOpen();
    case IDM_SAVE: return void(Save());
    case IDM_SAVE_AS: return void(SaveAs());
    case IDM_EXIT: return OnClose();
    // Renaming and removing dereference the current block unchecked. They rely on OnCommand having
    // refused them when there is none.
    case IDM_RENAME: return OnRename(*mTabs.CurrentBlock());
    case IDM_REMOVE: return OnRemove(*mTabs.CurrentBlock());
    case IDM_NEXT_BLOCK: return mTabs.Select(mTabs.SelectedTab() + 1);
    case IDM_PREVIOUS_BLOCK: return mTabs.Select(mTabs.SelectedTab() - 1);
    case IDM_START: return StartMeasurement();
    case IDM_STOP: return StopMeasurement();
    case IDM_HEXADECIMAL: return mHost.Settings().SetRadix(SettingKind::Hexadecimal);
    case IDM_DECIMAL: return mHost.Settings().SetRadix(SettingKind::Decimal);
    case IDM_BLOCK_HELP: return OnHelp();
    case IDM_USER_GUIDE: return mHelp.Present(mHandle, UserGuide());
    default:
        if (mInsertMenu.Has(command))
            mInsertMenu.Execute(command, mHandle);
    }
}

bool KMainWindow::Attempt(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const KHostError& error) {
        PrintProblem(error.what());
        ShowMessage(mHandle, error.what(), MB_ICONERROR);
        return false;
    }
}

void KMainWindow::OnNew()
{
    if (!MayDropConfiguration())
        return;
    // Stopping waits for the answer, so a Cancel leaves the measurement running.
    StopMeasurement();
    mSession.New();
    ShowLoadedConfiguration();
}

void KMainWindow::OnOpen()
{
    if (!MayDropConfiguration())
        return;
    if (const auto path = AskForFileToOpen(mHandle, mSession.Path())) {
        StopMeasurement();
        // If this raises a KHostError, the tabs and the title are left alone, and the Attempt in
        // OnCommand reports it.
        mSession.Open(*path);
        ShowLoadedConfiguration();
    }
}

void KMainWindow::ShowLoadedConfiguration()
{
    mTabs.Select(0);
    RestoreFocus();
    // What a block's window reports while it first lays itself out is no change by the user.
    RunPostedCommands();
    mSetup.SetModified(false);
    UpdateTitle();
    UpdateStatus();
}

bool KMainWindow::Save()
{
    return mSession.Path().empty() ? SaveAs() : SaveTo(mSession.Path());
}

bool KMainWindow::SaveAs()
{
    const auto path = AskForFileToSave(mHandle, mSession.Path());
    // A cancelled dialog counts as not saved, which MayDropConfiguration takes as a refusal.
    return path && SaveTo(*path);
}

bool KMainWindow::SaveTo(const std::string& path)
{
    CommitEdits();
    // Caught here although OnCommand catches too, because the callers need to know whether the
    // file was saved.
    const bool saved = Attempt([&] { mSession.Save(path); });
    UpdateTitle();
    return saved;
}

void KMainWindow::CommitEdits()
{
    // An in-place editor commits when it loses the focus.
    mLastFocus = GetFocus();
    mTrace.Focus();
    // What the editor posts on losing the focus has to be handled now, or the caller would go on
    // with the old text.
    RunPostedCommands();
    RestoreFocus();
}

bool KMainWindow::MayDropConfiguration()
{
    CommitEdits();
    if (!mSetup.IsModified())
        return true;
    const int answer =
        ShowMessage(mHandle, "Save the changes to " + ConfigurationName() + "?", MB_YESNOCANCEL | MB_ICONQUESTION);
    // No goes ahead without saving, Yes only once the file is saved, and Cancel not at all.
    return answer == IDNO || (answer == IDYES && Save());
}

void KMainWindow::OnClose()
{
    if (mSession.Options().save.empty() && !MayDropConfiguration())
        return;
    StopMeasurement();
    // KMessageLoop::Run ends when it takes this message off the queue.
    PostQuitMessage(0);
}

void KMainWindow::OnRename(KHostedBlock& block)
{
    if (const auto name = AskForName(mHandle, block.Name())) {
        mSetup.Rename(block, *name);
        mTabs.UpdateCaptions();
    }
}

void KMainWindow::OnRemove(KHostedBlock& block)
{
    const std::string question = "Remove " + block.Name() + " with everything in it?";
    if (ShowMessage(mHandle, question, MB_YESNO | MB_ICONQUESTION) == IDYES)
        mSetup.Remove(block);
}

void KMainWindow::OnHelp()
{
    if (const KHostedBlock* block = mTabs.CurrentBlock())
        block->ShowHelp();
    else
        mHelp.Present(mHandle, UserGuide());
}

// A KHostError from the start leaves this method. For the menu, OnCommand catches it; a direct
// caller has to do so itself.
void KMainWindow::StartMeasurement()
{
    CommitEdits();
    // Before the start, so that the first frames of the new measurement aren't cleared away.
    mTrace.Clear();
    mHost.Measurement().Start();
    UpdateStatus();
}

void KMainWindow::StopMeasurement()
{
    if (!Attempt([this] { mSession.StopMeasurement(); }))
        mFailed = true;
    // Brings in the frames recorded since the last refresh, also after a failure.
    mTrace.Refresh();
    UpdateStatus();
}

} // namespace NHost
