/*
 * Builds the main window from the block tabs, the trace and a status bar, and keeps the session
 * running from its timer. The constructor creates the panes before it listens to the setup and
 * adds the blocks, and the destructor stops listening before it takes the views apart. Each tick
 * polls the session, refreshes the trace and renews the status text. Layout places all panes from
 * the client area and mTraceHeight, which the user changes by dragging the gap between tabs and
 * trace.
 */
#include "host/app/gui/MainWindow.h"

#include "framework/com/CodePage.h"
#include "framework/com/ModuleState.h"
#include "framework/window/Gdi.h"
#include "host/app/gui/HostIds.h"
#include "host/app/gui/Screen.h"
#include "host/app/gui/UserGuide.h"
#include "host/core/config/HostError.h"
#include "host/core/system/Text.h"

#include <algorithm>

namespace NHost {
namespace {

// These sizes go through Scaled before they are used as pixels.
constexpr KSize kWindowSize(1180, 860);
constexpr KSize kSmallestWindow(480, 360);
constexpr int kTraceHeight = 190;
constexpr int kSmallestPane = 60;
constexpr int kGap = 5;

constexpr UINT_PTR kTickTimer = 1;
constexpr UINT kTickMs = 250;

KRect InitialBounds()
{
    KRect desktop;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
    // On a small desktop the window is cut down to the work area, so that centring it doesn't push
    // its edges outside.
    const KSize size(std::min(Scaled(kWindowSize.cx), desktop.Width()),
                     std::min(Scaled(kWindowSize.cy), desktop.Height()));
    return {desktop.Center().Moved(-size.cx / 2, -size.cy / 2), size};
}

} // namespace

KMainWindow::KMainWindow(KSession& session) : mSession(session), mTraceHeight(Scaled(kTraceHeight))
{
    if (!Create(
            {.rect = InitialBounds(), .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, .exStyle = WS_EX_CONTROLPARENT}))
        throw KHostError("main window", SystemErrorText(GetLastError()));
    HINSTANCE instance = KModuleState::Instance();
    SetMenu(mHandle, LoadMenuA(instance, MAKEINTRESOURCEA(IDR_MENU)));
    Send(WM_SETICON, ICON_BIG, LoadIconA(instance, MAKEINTRESOURCEA(IDI_HOST)));
    CreatePanes();

    // Blocks that the setup already holds get their tabs here, since no listener was set to hear
    // of them.
    mSetup.SetListener(this);
    for (size_t index = 0; index < mSetup.BlockCount(); ++index)
        mTabs.Add(mSetup.BlockAt(index));
    UpdateTitle();
    ShowWindow(mHandle, SW_SHOWDEFAULT);
    ShowLoadedConfiguration();
    StartTimer(kTickTimer, kTickMs);
}

KMainWindow::~KMainWindow()
{
    // The listener and the timer go first, so that neither calls into a window that is being taken
    // apart.
    mSetup.SetListener(nullptr);
    StopTimer(kTickTimer);
    Show(false);
    // The blocks destroy their own windows, before this one takes them along.
    for (size_t index = 0; index < mSetup.BlockCount(); ++index)
        mSetup.BlockAt(index).DestroyView();
    Destroy();
}

void KMainWindow::CreatePanes()
{
    // The pages go on top of both, so in this order Tab leads from the tabs into the current block's window.
    mTrace.Create(mHandle, IDC_TRACE);
    mTrace.SetFont(DefaultGuiFont());
    mTabs.Create(mHandle, IDC_TABS);
    mStatus.Create({.parent = mHandle, .style = WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, .id = IDC_STATUS});
    Layout();
}

LRESULT KMainWindow::OnMessage(const KMessage& message)
{
    switch (message.id) {
    case WM_SIZE:
        // A minimized window has no room to share out, so the panes keep their places until it is
        // restored.
        if (message.wParam != SIZE_MINIMIZED)
            Layout();
        return 0;
    case WM_GETMINMAXINFO:
        message.As<MINMAXINFO>().ptMinTrackSize = KPoint(Scaled(kSmallestWindow.cx), Scaled(kSmallestWindow.cy));
        return 0;
    case WM_ERASEBKGND: {
        const KRect client = ClientRect();
        return FillRect(message.DC(), &client, GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_LBUTTONDOWN:
        // The capture is what marks a drag: while it lasts, mouse moves arrive here even from
        // outside the window, and OnMouseMove resizes the panes.
        if (IsOnSplitter(message.Point()))
            SetCapture(mHandle);
        return 0;
    case WM_MOUSEMOVE: OnMouseMove(message.Point()); return 0;
    case WM_LBUTTONUP: ReleaseCapture(); return 0;
    case WM_ACTIVATE:
        // Kept for RestoreFocus, which gives the focus back to the same control when the window
        // receives it again.
        if (LOWORD(message.wParam) == WA_INACTIVE)
            mLastFocus = GetFocus();
        break;
    case WM_SETFOCUS: RestoreFocus(); return 0;
    case WM_INITMENUPOPUP: OnMenuOpening(reinterpret_cast<HMENU>(message.wParam)); return 0;
    case WM_NOTIFY:
        if (message.As<NMHDR>().hwndFrom == mTrace && message.As<NMHDR>().code == LVN_BEGINDRAG)
            Attempt([this] { mTrace.DragSelection(); });
        break;
    case WM_TIMER: OnTick(); return 0;
    // A modal dialog passes the request on after it has shown its own help.
    case WM_HELP: return IsEnabled() && Attempt([this] { OnHelp(); });
    case WM_CLOSE: Attempt([this] { OnClose(); }); return 0;
    default: break;
    }
    return KWindow::OnMessage(message);
}

void KMainWindow::Layout()
{
    // WM_SIZE can arrive before the panes exist. The status bar is created last, so once it exists
    // the others do too.
    if (!mStatus.Exists())
        return;
    // On this message the status bar moves itself to the bottom of its parent, and its new top
    // then limits the area below.
    mStatus.Send(WM_SIZE);
    const int gap = Scaled(kGap);
    const KRect area(gap, gap, ClientRect().right - gap, mStatus.Bounds().top - gap);
    const int smallest = Scaled(kSmallestPane);
    // The tabs keep the smallest height if they can, but the trace's own minimum wins. With a
    // smallest pane of 60 and a wish for 190, an area 600 high gives the trace 190, and one 100
    // high gives max(min(190, 40), 60) = 60. The wish itself isn't changed, so the trace grows
    // back with the window.
    const int traceTop = area.bottom - std::max(std::min(mTraceHeight, area.Height() - smallest), smallest);
    mTabs.Place({area.left, area.top, area.right, traceTop - gap});
    mTrace.Move({area.left, traceTop, area.right, area.bottom});
}

bool KMainWindow::IsOnSplitter(KPoint point) const
{
    // The splitter is no window of its own, only the gap between the two panes.
    return point.y >= mTabs.Bounds().bottom && point.y < mTrace.Bounds().top;
}

void KMainWindow::OnMouseMove(KPoint point)
{
    if (HasCapture() || IsOnSplitter(point))
        SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
    if (HasCapture()) {
        // Half the gap is taken off to keep the pointer inside it. With the trace's bottom at 800,
        // the pointer at 600 and a gap of 5, the height is 800 - 600 - 2 = 198.
        mTraceHeight = mTrace.Bounds().bottom - point.y - Scaled(kGap) / 2;
        Layout();
    }
}

void KMainWindow::RestoreFocus()
{
    // The control may have been hidden or destroyed since, for example with its block. The tabs
    // are hidden while there are no blocks, and the trace takes the focus then.
    if (IsChild(mHandle, mLastFocus) && mLastFocus.IsVisible())
        mLastFocus.Focus();
    else if (mTabs.IsVisible())
        mTabs.Focus();
    else
        mTrace.Focus();
}

void KMainWindow::OnTick()
{
    if (mSession.HasFailed())
        StopMeasurement();
    mTrace.Refresh([this] { mSession.Poll(); });
    mSession.Poll();
    UpdateStatus();
}

std::string KMainWindow::ConfigurationName() const
{
    const std::string& path = mSession.Path();
    // For a bare file name find_last_of answers npos, and adding 1 wraps to 0, so the whole name
    // is kept; "examples/demo.json" gives "demo.json".
    return path.empty() ? "Untitled" : path.substr(path.find_last_of("/\\") + 1);
}

void KMainWindow::UpdateTitle()
{
    SetText(Narrow(ToWide("Lumbra - " + ConfigurationName() + (mSetup.IsModified() ? " *" : "")), CP_ACP));
}

void KMainWindow::UpdateStatus()
{
    const KMeasurement& measurement = mHost.Measurement();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(measurement.Now()).count();
    std::string text = measurement.IsRunning() ? " Measuring for " + std::to_string(seconds) + " s"
                                               : " Stopped. F9 starts the measurement";
    if (const uint64_t frames = mTrace.FrameCount())
        text += "   |   " + std::to_string(frames) + (frames == 1 ? " frame" : " frames");
    for (const auto& [channel, adapter] : mSession.Options().adapters)
        text += "   |   " + channel.Name() + " on " + adapter;
    // exchange stores the new text and answers the old one, so the bar is sent a text only when it
    // has changed, not on every tick.
    if (std::exchange(mStatusText, text) != text)
        mStatus.Send(SB_SETTEXTW, 0, ToWide(text).c_str());
}

void KMainWindow::OnHelpTopic(HelpTopic topic)
{
    mHelp.Present(mHandle, UserGuideSection(topic));
}

} // namespace NHost
