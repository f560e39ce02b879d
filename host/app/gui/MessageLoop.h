#pragma once

#include "framework/window/Window.h"
#include "host/app/session/Session.h"

#include <atomic>
#include <thread>

namespace NHost {

/// Runs the windows and the measurement on one thread.
///
/// Menus, dialogs, message boxes and drags run message loops of their own, which know nothing of the measurement. So
/// while a message is being handled, a second thread posts a heartbeat every millisecond to this hidden window, and
/// whichever loop dispatches it keeps the measurement going.
class KMessageLoop final : private KWindow {
public:
    explicit KMessageLoop(KSession& session);

    /// Returns after WM_QUIT, or when the session is over.
    void Run(HWND mainWindow, HACCEL shortcuts);

private:
    /// False when there was no message.
    bool HandleNextMessage(HWND mainWindow, HACCEL shortcuts);
    void Poll();
    void BeatUntil(const std::stop_token& stop);
    LRESULT OnMessage(const KMessage& message) override;

    KSession& mSession;
    bool mQuit = false;
    std::atomic<bool> mMeasuring = false;
    std::atomic<bool> mHandlingMessages = false;
    /// One at a time, so that heartbeats can't crowd out the user's input.
    std::atomic<bool> mBeatIsWaiting = false;
    std::jthread mHeart;
};

} // namespace NHost
