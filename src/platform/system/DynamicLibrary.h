#pragma once
// Loading a shared library at run time and looking up its exports by name, with the classic
// system calls' names and meanings. A library, once loaded, stays loaded for the rest of the
// run: callers keep the entry points they looked up in tables that live as long as the
// program, so there is deliberately no FreeLibrary.

#include <QString>

using HMODULE = void*;

// Loads the library by the name given: a name without a slash goes through the dynamic
// loader's standard search. Returns 0 when the library cannot be loaded; never throws.
// Loading a library again returns the handle it already has.
HMODULE LoadLibrary(const QString& FileName);
// The address of the exported symbol, or nullptr when Module is 0 or lacks the symbol; never
// throws.
void* GetProcAddress(HMODULE Module, const char* ProcName);
