#pragma once

/// What the module sets up in the process when it is loaded, and takes down before it goes.
class KPlugInApp {
public:
    static bool InitInstance();
    static int ExitInstance();
};
