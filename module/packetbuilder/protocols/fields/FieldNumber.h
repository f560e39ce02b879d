#pragma once

// The fields of a frame hold unsigned numbers, while the 32-bit model values are signed.

#include "objectmodel/OMValue.h"

/// The value without sign extension.
uint64_t GetFieldNumber(const KOMValue& value);
bool SetFieldNumber(KOMValue& value, uint64_t number);

/// The greatest number that a field of that many bits holds.
constexpr uint64_t MaxFieldNumber(uint32_t bitLength)
{
    return bitLength < 64 ? (uint64_t{1} << bitLength) - 1 : UINT64_MAX;
}
