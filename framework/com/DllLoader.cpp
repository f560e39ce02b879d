#include "framework/com/DllLoader.h"

#include <utility>

bool KDllLoader::Load(const char* path)
{
    Free();
    mModule = LoadLibraryA(path);
    return mModule != nullptr;
}

bool KDllLoader::Load(const wchar_t* path)
{
    Free();
    mModule = LoadLibraryW(path);
    return mModule != nullptr;
}

void KDllLoader::Free()
{
    if (mModule)
        FreeLibrary(std::exchange(mModule, nullptr));
}

void* KDllLoader::FindExport(const char* name) const
{
    return mModule ? reinterpret_cast<void*>(GetProcAddress(mModule, name)) : nullptr;
}
