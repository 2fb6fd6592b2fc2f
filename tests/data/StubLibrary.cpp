// A stand-in for a driver library, loaded by the dynamic library tests.

#define STUB_EXPORT __attribute__((visibility("default")))

extern "C" {

#ifdef STUB_WITH_UNRESOLVED_SYMBOL
// Defined nowhere: a library that calls it cannot be loaded with every symbol resolved.
int StubMissingHelper();
#endif

STUB_EXPORT int GetNumCards() {
#ifdef STUB_WITH_UNRESOLVED_SYMBOL
    return StubMissingHelper();
#else
    return 3;
#endif
}

// A name that nothing else in the test program exports.
STUB_EXPORT int StubCardLibraryOnly() {
    return 1;
}
}
