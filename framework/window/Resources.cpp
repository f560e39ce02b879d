#include "framework/window/Resources.h"

#include "framework/com/CodePage.h"
#include "framework/com/ModuleState.h"

HINSTANCE FindResourceModule(UINT id, const char* type)
{
    const HINSTANCE language = KModuleState::ResourceModule();
    return FindResourceA(language, MAKEINTRESOURCEA(id), type) ? language : KModuleState::Instance();
}

std::string LoadText(UINT id)
{
    for (const HINSTANCE module : {KModuleState::ResourceModule(), KModuleState::Instance()}) {
        // Without a buffer size, the call points at the resource itself.
        const wchar_t* text = nullptr;
        if (const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0); length > 0)
            return Narrow({text, static_cast<size_t>(length)}, CP_ACP);
    }
    return {};
}
