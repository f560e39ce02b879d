#pragma once

// What lwIP needs to know about the platform.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// From the system's generator: ports, sequence numbers and DHCP ids must not be guessable.
uint32_t LwipRandom(void);

#ifdef __cplusplus
}
#endif

#define LWIP_RAND() LwipRandom()

// A peer can trip some of lwIP's assertions, and no frame may end the process.
#define LWIP_NOASSERT

// The byte-order functions come from lwIP under its own names, not from the platform's socket library.
#define LWIP_DONT_PROVIDE_BYTEORDER_FUNCTIONS
