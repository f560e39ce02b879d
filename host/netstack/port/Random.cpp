#include <arch/cc.h>

#include <random>

uint32_t LwipRandom()
{
    static std::random_device device;
    return device();
}
