#pragma once

#include "sdk/Win32.h"

#include <exception>

/// A failure on its way to the boundary, where it becomes the call's result code.
class KResultError : public std::exception {
public:
    explicit KResultError(HRESULT code) : mCode(code) {}

    HRESULT Code() const { return mCode; }
    const char* what() const noexcept override { return "a COM operation failed"; }

private:
    HRESULT mCode;
};

inline void ThrowIfFailed(HRESULT result)
{
    if (FAILED(result))
        throw KResultError(result);
}
