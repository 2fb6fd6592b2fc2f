#pragma once
// Points the driver binding at one of the stand-in driver libraries that the test suite
// builds from tests/data/StubBrdlink.cpp, for the life of the object. Each stand-in is a file
// named libBRDLINK.so in a directory of its own. Construction empties the driver table, so
// the next BindBRDLINK binds the chosen stand-in; destruction empties the table again and
// gives the binding back its own library name. Use one at a time.

#include "system/DynamicLibrary.h"

#include <cstdint>

class BrdlinkStandIn {
public:
    enum class Kind {
        Complete,       // exports all 33 entry points
        WithoutWDGStop, // exports all but WDGStop, so the binding stays incomplete
        BorrowsWDGStop, // as WithoutWDGStop, but links a library that defines WDGStop
        Missing,        // a path where no library is
    };

    explicit BrdlinkStandIn(Kind Which);
    ~BrdlinkStandIn();
    BrdlinkStandIn(const BrdlinkStandIn&) = delete;
    BrdlinkStandIn& operator=(const BrdlinkStandIn&) = delete;

    // The stand-in's GetNumCards answers Count from now on; it answers 0 after construction.
    void SetNumCards(std::int32_t Count) const;
    // How often the stand-in's GetNumCards was called since construction; 0 for Missing.
    std::int32_t NumCardsCalls() const;

    // The full path of the stand-in's file.
    static const char* PathOf(Kind Which);

private:
    // The stand-in's own test controls; empty for Missing.
    void* Export(const char* Name) const;

    HMODULE FLibrary = nullptr;
};
