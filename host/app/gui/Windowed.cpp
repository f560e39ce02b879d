#include "host/app/gui/Windowed.h"

#include "framework/com/ModuleState.h"
#include "host/app/gui/HostIds.h"
#include "host/app/gui/MainWindow.h"
#include "host/app/gui/MessageLoop.h"

namespace NHost {
namespace {

/// The clipboard and drag and drop need OLE.
class KOleScope {
public:
    KOleScope() { OleInitialize(nullptr); }
    KOleScope(const KOleScope&) = delete;
    KOleScope& operator=(const KOleScope&) = delete;

    ~KOleScope()
    {
        // Data that the module has copied stays on the clipboard, and no longer needs the module.
        OleFlushClipboard();
        OleUninitialize();
    }
};

} // namespace

bool RunWindowed(KSession& session)
{
    const KOleScope ole;
    const INITCOMMONCONTROLSEX controls{sizeof controls,
                                        ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&controls);

    KMainWindow window(session);
    KMessageLoop loop(session);
    if (session.Options().duration) {
        // Painted first, so that the measurement doesn't begin with a stall.
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        window.StartMeasurement();
    }
    loop.Run(window, LoadAcceleratorsA(KModuleState::Instance(), MAKEINTRESOURCEA(IDR_SHORTCUTS)));
    window.CommitEdits();
    session.Finish();
    return !window.HasFailed();
}

} // namespace NHost
