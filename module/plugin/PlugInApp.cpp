#include "plugin/PlugInApp.h"

bool KPlugInApp::InitInstance()
{
    return true;
}

int KPlugInApp::ExitInstance()
{
    return 0;
}
