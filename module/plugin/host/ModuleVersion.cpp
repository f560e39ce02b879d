#include "plugin/host/ModuleVersion.h"

#include <cstdio>
#include <vector>

namespace {

struct KTranslation {
    WORD language;
    WORD codePage;
};

class KVersionResource {
public:
    explicit KVersionResource(HMODULE module)
    {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(module, path, MAX_PATH);
        mBlock.resize(GetFileVersionInfoSizeW(path, nullptr));
        if (!GetFileVersionInfoW(path, 0, static_cast<DWORD>(mBlock.size()), mBlock.data()))
            mBlock.clear();
    }

    /// Null when the resource has no such value.
    template <class Value>
    const Value* Find(const char* path) const
    {
        void* value = nullptr;
        UINT size = 0;
        if (mBlock.empty() || !VerQueryValueA(mBlock.data(), path, &value, &size) || size < sizeof(Value))
            return nullptr;
        return static_cast<const Value*>(value);
    }

private:
    std::vector<uint8_t> mBlock;
};

} // namespace

std::optional<KFileVersion> ReadModuleFileVersion(HMODULE module)
{
    const KVersionResource resource(module);
    const auto* info = resource.Find<VS_FIXEDFILEINFO>("\\");
    if (!info)
        return std::nullopt;
    return KFileVersion{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS), HIWORD(info->dwFileVersionLS)};
}

std::string ReadModuleVersionString(const char* key, HMODULE module)
{
    const KVersionResource resource(module);
    const auto* translation = resource.Find<KTranslation>("\\VarFileInfo\\Translation");
    if (!translation)
        return {};

    char path[256];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translation->language, translation->codePage,
                  key);
    const char* text = resource.Find<char>(path);
    return text ? text : "";
}
