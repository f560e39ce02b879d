#pragma once

// How failures become the library's result codes.

#include "sdk/NetworkStack.h"

#include <lwip/err.h>

#include <new>

namespace NTiverly {

using namespace NINET;

inline Result ResultOf(bool success)
{
    return success ? Result::Ok : Result::Failed;
}

inline Result ResultOf(err_t error)
{
    return ResultOf(error == ERR_OK);
}

/// Hands out the object that `create` answers. No exception leaves the library.
template <class Interface, class Create>
Result HandOut(Interface** out, Create&& create) noexcept
{
    if (!out)
        return Result::Failed;
    try {
        *out = create();
    } catch (const std::bad_alloc&) {
        *out = nullptr;
    }
    return ResultOf(*out != nullptr);
}

} // namespace NTiverly
