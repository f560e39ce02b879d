#pragma once

#include <cmath>
#include <limits>

/// The whole part of a float. A plain cast is undefined where that doesn't fit; this gives the nearest number that
/// does, and 0 for a NaN.
template <class Integer>
Integer Truncate(float value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<float>(Limits::min()))
        return Limits::min();
    return value >= static_cast<float>(Limits::max()) ? Limits::max() : static_cast<Integer>(value);
}
