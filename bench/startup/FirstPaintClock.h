#pragma once
// The line that both start-up programs print once their first complete paint is done.

#include <cstdio>
#include <ctime>

inline void PrintFirstPaint() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-paint %lld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}
