#pragma once

#include "framework/com/ResultError.h"

#include <type_traits>

/// The result code for the exception that is being handled.
HRESULT ResultOfCurrentException() noexcept;

/// Runs the body of an export or a COM operation, so that no exception leaves the binary. A body that returns nothing
/// answers S_OK.
///
/// Nothing has to be switched on the way in: each binary links its own copy of the framework, so the KModuleState
/// that the body sees is always its own.
template <class Body>
HRESULT Boundary(Body&& body) noexcept
{
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return ResultOfCurrentException();
    }
}

/// Answers a plain value through an out pointer.
template <class T>
HRESULT Answer(T* out, std::type_identity_t<T> value, HRESULT whenNull = E_POINTER) noexcept
{
    if (!out)
        return whenNull;
    *out = value;
    return S_OK;
}
