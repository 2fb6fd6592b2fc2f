#pragma once
// The maker's driver library, bound at run time: 33 entry points looked up by name into one
// table. The program calls only GetNumCards; the others take part in the binding.

#include <cstdint>

namespace LLBRDLINK {

// The number of installed cards; 0 or less means none.
using TGetNumCards = std::int32_t (*)();

// Empty until bound; a missing entry stays empty.
extern TGetNumCards GetNumCards;

// True exactly when every one of the 33 entry points was found.
extern bool BRDLINKLoaded;

// Loads the library by its bare name through the system's library search and looks up every
// entry point. Does nothing once the table is complete; failures are silent.
void BindBRDLINK();

} // namespace LLBRDLINK
