#pragma once

#include "sdk/Win32.h"

/// What the framework knows about the DLL or program that it is linked into.
class KModuleState {
public:
    static HINSTANCE Instance();

    /// Where dialogs, menus, bitmaps and strings come from: a language module when one is set, else the binary itself.
    static HINSTANCE ResourceModule();
    static void SetResourceModule(HINSTANCE module);

    /// Every live COM object and every server lock keeps the binary loaded.
    static void Lock();
    static void Unlock();
    static bool IsLocked();
};
