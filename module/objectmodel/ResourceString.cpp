#include "framework/com/ModuleState.h"
#include "objectmodel/StringBuffer.h"

#include <array>

namespace {

template <size_t Capacity>
KStringBuffer ReadString(HINSTANCE module, unsigned id)
{
    std::array<char, Capacity> text;
    const int length = LoadStringA(module, id, text.data(), Capacity);
    return length > 0 ? KStringBuffer(text.data(), length) : KStringBuffer();
}

} // namespace

KStringBuffer::KStringBuffer(HINSTANCE module, unsigned id) : KStringBuffer(ReadString<256>(module, id)) {}

bool KStringBuffer::LoadString(HINSTANCE module, unsigned id)
{
    *this = ReadString<512>(module, id);
    return HasStorage();
}

KStringBuffer LoadResourceString(unsigned id)
{
    KStringBuffer text;
    text.LoadString(KModuleState::ResourceModule(), id);
    return text;
}
