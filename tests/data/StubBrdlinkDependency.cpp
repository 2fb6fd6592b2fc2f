// A library that a stand-in driver library links: it defines WDGStop, one of the driver's
// entry point names, which the stand-in itself lacks.

#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t WDGStop(std::int32_t) {
    return 0;
}
