#include "plugin/PlugInApp.h"

#include "framework/window/DataSource.h"
#include "framework/window/WindowClass.h"
#include "ui/controls/MACAddressCtrl.h"

bool KPlugInApp::InitInstance()
{
    // The module is of use even without this one control.
    KMACAddressCtrl::RegisterWindowClass();
    return true;
}

int KPlugInApp::ExitInstance()
{
    KDataSource::FlushClipboard();
    UnregisterWindowClasses();
    return 0;
}
