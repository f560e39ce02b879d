/*
 * Shares one thread between the measurement and the windows. Run alternates a poll of the session
 * with a burst of window messages, and sleeps once the queue is empty. A second thread in
 * BeatUntil watches for a message that takes long to handle and then posts a heartbeat, which
 * OnMessage answers with a poll. The two threads signal each other through atomic flags.
 */
#include "host/app/gui/MessageLoop.h"

namespace NHost {
namespace {

using namespace std::chrono_literals;

constexpr UINT kHeartbeat = WM_APP;
constexpr KTime kMeasuringBeat = 1ms;
constexpr KTime kRestingBeat = 20ms;

} // namespace

KMessageLoop::KMessageLoop(KSession& session) : mSession(session)
{
    Create({.parent = HWND_MESSAGE, .style = 0});
    // Started after Create, because the thread reads the window's handle. As the last member it is
    // joined first, while the flags still exist.
    mHeart = std::jthread([this](const std::stop_token& stop) { BeatUntil(stop); });
}

void KMessageLoop::Run(HWND mainWindow, HACCEL shortcuts)
{
    const KSystemClock clock;
    while (!mQuit) {
        const KTime start = clock.Now();
        Poll();
        if (mSession.IsOver())
            return;

        // The windows get as much time as the measurement took, so they still answer when it can't keep up.
        const KTime now = clock.Now();
        // After a poll of 3 ms, messages get 3 ms. At least one is tried even if the poll took no
        // time.
        const KTime turnEnd = now + (now - start);
        mHandlingMessages = true;
        bool busy = true;
        do
            busy = HandleNextMessage(mainWindow, shortcuts);
        while (busy && !mQuit && clock.Now() < turnEnd);
        mHandlingMessages = false;

        if (!busy)
            mSession.Sleep(KSleeper::WakeOn::SignalOrMessage);
    }
}

bool KMessageLoop::HandleNextMessage(HWND mainWindow, HACCEL shortcuts)
{
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    mQuit = message.message == WM_QUIT;

    // Keys for other top-level windows skip the shortcuts and the dialog keys.
    const bool isKey = (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) &&
                       GetAncestor(message.hwnd, GA_ROOT) == mainWindow;
    if (!isKey || !(TranslateAcceleratorA(mainWindow, shortcuts, &message) || IsDialogMessageA(mainWindow, &message))) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

void KMessageLoop::Poll()
{
    mSession.Poll();
    mMeasuring = mSession.Host().Measurement().IsRunning();
}

void KMessageLoop::BeatUntil(const std::stop_token& stop)
{
    const HWND window = mHandle;
    // Only a turn that outlasts a beat needs help; the loop's own quick look at its queue doesn't.
    for (bool wasHandling = false; !stop.stop_requested();) {
        KSleeper::SleepPrecisely(mMeasuring ? kMeasuringBeat : kRestingBeat);
        const bool isHandling = mHandlingMessages;
        // Posts when two looks in a row find messages being handled and no earlier heartbeat is
        // waiting.
        if (std::exchange(wasHandling, isHandling) && isHandling && !mBeatIsWaiting.exchange(true))
            PostMessageA(window, kHeartbeat, 0, 0);
    }
}

LRESULT KMessageLoop::OnMessage(const KMessage& message)
{
    if (message.id != kHeartbeat)
        return KWindow::OnMessage(message);
    Poll();
    if (mSession.IsOver()) {
        // Ends whichever loop is running.
        EndMenu();
        PostQuitMessage(0);
    }
    // Cleared after the poll, so that no second heartbeat queues up during a slow one.
    mBeatIsWaiting = false;
    return 0;
}

} // namespace NHost
