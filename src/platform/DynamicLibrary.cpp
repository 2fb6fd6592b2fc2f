#include "DynamicLibrary.h"

#include <QFile>
#include <dlfcn.h>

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
    return dlsym(Module, ProcName);
}
