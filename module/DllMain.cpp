#include "framework/com/Boundary.h"
#include "plugin/PlugInApp.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processEnding)
{
    return SUCCEEDED(Boundary([&] {
        if (reason == DLL_PROCESS_ATTACH)
            return KPlugInApp::InitInstance() ? S_OK : E_FAIL;
        // At the end of the process, OLE and the window system may be gone already.
        if (reason == DLL_PROCESS_DETACH && !processEnding)
            KPlugInApp::ExitInstance();
        return S_OK;
    }));
}
