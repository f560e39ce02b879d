#pragma once

#include "sdk/Win32.h"

/// Holds one library that was loaded at run time.
class KDllLoader {
public:
    KDllLoader() = default;
    KDllLoader(const KDllLoader&) = delete;
    KDllLoader& operator=(const KDllLoader&) = delete;
    ~KDllLoader() { Free(); }

    /// Frees the library that was loaded before, whether or not the new one can be loaded.
    bool Load(const char* path);
    bool Load(const wchar_t* path);
    void Free();

    HMODULE GetModule() const { return mModule; }

    /// Points the function at the export of that name; false, and null, when there is none.
    template <class Function>
    bool Find(const char* name, Function*& function) const
    {
        function = reinterpret_cast<Function*>(FindExport(name));
        return function != nullptr;
    }

private:
    void* FindExport(const char* name) const;

    HMODULE mModule = nullptr;
};
