#include <arch/cc.h>

#include <random>

namespace {

std::random_device gDevice;

} // namespace

uint32_t LwipRandom()
{
    return gDevice();
}
