#include "system/DynamicLibrary.h"

#include <QFile>
#include <dlfcn.h>
#include <link.h>

// dlopen rather than QLibrary: QLibrary tries prefixes and suffixes of its own, so it would
// not load exactly the file name the caller asked for.
HMODULE LoadLibrary(const QString& FileName) {
    // An empty name would give the handle of the program itself.
    if (FileName.isEmpty()) {
        return nullptr;
    }
    // Resolve every symbol now, so that a library with missing dependencies fails here
    // instead of ending the process at its first call; keep its symbols to itself.
    return dlopen(QFile::encodeName(FileName).constData(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(HMODULE Module, const char* ProcName) {
    // A null handle would mean "search every loaded object" to dlsym.
    if (Module == nullptr || ProcName == nullptr) {
        return nullptr;
    }
    void* address = dlsym(Module, ProcName);
    if (address == nullptr) {
        return nullptr;
    }
    // dlsym also searches the libraries the module depends on; only the module's own exports
    // count, so an address that lies in another object is no answer.
    link_map* own = nullptr;
    if (dlinfo(Module, RTLD_DI_LINKMAP, &own) != 0 || own == nullptr) {
        return nullptr;
    }
    Dl_info info{};
    void* found = nullptr;
    if (dladdr1(address, &info, &found, RTLD_DL_LINKMAP) == 0 ||
        static_cast<link_map*>(found) != own) {
        return nullptr;
    }
    return address;
}
