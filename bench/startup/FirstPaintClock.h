#pragma once
// The line that both start-up programs print once their first complete paint is done: the
// time, then the image-format plugins mapped into the process by then.

#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

// "libqgif.so,libqjpeg.so", or "-" for none.
inline std::string MappedImageFormatPlugins() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> names;
    const std::string folder = "/imageformats/";
    for (std::string line; std::getline(maps, line);) {
        const std::size_t at = line.find(folder);
        if (at != std::string::npos) {
            names.insert(line.substr(at + folder.size()));
        }
    }
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ",") + name;
    }
    return list.empty() ? "-" : list;
}

inline void PrintFirstPaint() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string plugins = MappedImageFormatPlugins();
    std::printf("first-paint %lld %s\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, plugins.c_str());
    std::fflush(stdout);
}
