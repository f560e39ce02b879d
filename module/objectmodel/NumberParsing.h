#pragma once

#include <cstdint>

/// The one parser for integers that were typed or saved: decimal, or another radix by a lower-case prefix (0x, 0o, 0d,
/// 0b) or a suffix in either case (h, o, d, b). Only decimal numbers take a minus sign. The number ends at the first
/// character that is neither letter nor digit, and wraps at 32 bits. A null text or an invalid digit gives 0.
int32_t ParseInt(const char* text);

/// The same in 64 bits, without the sign.
uint64_t ParseUInt64(const char* text);

double AtofOrDefault(const char* text, double whenNull);
