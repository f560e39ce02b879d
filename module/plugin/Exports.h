#pragma once

#include "sdk/Win32.h"

// The other exports are COM's own, and Windows declares them.
extern "C" HRESULT DllGetPlugInCLSID(const char* programId, CLSID* classId);
