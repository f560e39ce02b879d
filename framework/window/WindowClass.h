#pragma once

#include "sdk/Win32.h"

/// Registers a class for KWindow objects: the system's default procedure, the arrow cursor and no background brush.
/// True also when this binary has registered it before. The name must outlive the registration.
bool RegisterWindowClass(const char* name, UINT style, HINSTANCE instance);

/// Windows keeps a DLL's classes when the DLL goes, so the DLL calls this as it unloads.
void UnregisterWindowClasses();

/// Gives one window another procedure than its class's, and answers the one that it had.
WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure);
