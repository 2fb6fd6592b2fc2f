#pragma once
// The maker's driver library, bound at run time: 33 entry points looked up by name into one
// table. The program calls only GetNumCards; the others take part in the binding.

#include <cstdint>

namespace LLBRDLINK {

// The number of installed cards; 0 or less means none.
using TGetNumCards = std::int32_t (*)();

// The other 32 entry points. Nothing in the program calls them, so their argument lists are
// ours: plain C signatures of a card driver, a card being its index from 0. A library that
// exports these names serves the binding whatever its functions actually take.
using TQueryCardInfo = std::int32_t (*)(std::int32_t Card, void* Info, std::uint32_t InfoSize);
using TQueryBARBase = std::uint32_t (*)(std::int32_t Card, std::int32_t Bar);
using TWaitForIRQ = std::int32_t (*)(std::int32_t Card, std::uint32_t TimeoutMs);
using TCOSWaitForIRQ = std::int32_t (*)(std::int32_t Card, std::uint32_t TimeoutMs);
using TWDGHandleIRQ = std::int32_t (*)(std::int32_t Card);
using TAbortRequest = void (*)(std::int32_t Card);
using TCloseCard = void (*)(std::int32_t Card);
using TWDGInit = std::int32_t (*)(std::int32_t Card);
using TWDGSetTimeout = std::int32_t (*)(std::int32_t Card, std::uint32_t Seconds);
using TWDGSetResetDuration = std::int32_t (*)(std::int32_t Card, std::uint32_t Milliseconds);
using TWDGPet = std::int32_t (*)(std::int32_t Card);
using TWDGReadTemp = std::int32_t (*)(std::int32_t Card);
using TWDGReadStatus = std::uint32_t (*)(std::int32_t Card);
using TWDGStart = std::int32_t (*)(std::int32_t Card);
using TWDGStop = std::int32_t (*)(std::int32_t Card);
using TEmergencyReboot = void (*)();
using TInPortB = std::uint8_t (*)(std::uint16_t Port);
using TOutPortB = void (*)(std::uint16_t Port, std::uint8_t Value);
using TInPort = std::uint16_t (*)(std::uint16_t Port);
using TOutPort = void (*)(std::uint16_t Port, std::uint16_t Value);
using TInPortL = std::uint32_t (*)(std::uint16_t Port);
using TOutPortL = void (*)(std::uint16_t Port, std::uint32_t Value);
using TInPortDWord = std::uint32_t (*)(std::uint16_t Port);
using TOutPortDWord = void (*)(std::uint16_t Port, std::uint32_t Value);
using TRelInPortB = std::uint8_t (*)(std::int32_t Card, std::uint32_t Offset);
using TRelOutPortB = void (*)(std::int32_t Card, std::uint32_t Offset, std::uint8_t Value);
using TRelInPort = std::uint16_t (*)(std::int32_t Card, std::uint32_t Offset);
using TRelOutPort = void (*)(std::int32_t Card, std::uint32_t Offset, std::uint16_t Value);
using TRelInPortL = std::uint32_t (*)(std::int32_t Card, std::uint32_t Offset);
using TRelOutPortL = void (*)(std::int32_t Card, std::uint32_t Offset, std::uint32_t Value);
using TRelInPortDWord = std::uint32_t (*)(std::int32_t Card, std::uint32_t Offset);
using TRelOutPortDWord = void (*)(std::int32_t Card, std::uint32_t Offset, std::uint32_t Value);

// Empty until bound; a missing entry stays empty.
extern TGetNumCards GetNumCards;
extern TQueryCardInfo QueryCardInfo;
extern TQueryBARBase QueryBARBase;
extern TWaitForIRQ WaitForIRQ;
extern TCOSWaitForIRQ COSWaitForIRQ;
extern TWDGHandleIRQ WDGHandleIRQ;
extern TAbortRequest AbortRequest;
extern TCloseCard CloseCard;
extern TWDGInit WDGInit;
extern TWDGSetTimeout WDGSetTimeout;
extern TWDGSetResetDuration WDGSetResetDuration;
extern TWDGPet WDGPet;
extern TWDGReadTemp WDGReadTemp;
extern TWDGReadStatus WDGReadStatus;
extern TWDGStart WDGStart;
extern TWDGStop WDGStop;
extern TEmergencyReboot EmergencyReboot;
extern TInPortB InPortB;
extern TOutPortB OutPortB;
extern TInPort InPort;
extern TOutPort OutPort;
extern TInPortL InPortL;
extern TOutPortL OutPortL;
extern TInPortDWord InPortDWord;
extern TOutPortDWord OutPortDWord;
extern TRelInPortB RelInPortB;
extern TRelOutPortB RelOutPortB;
extern TRelInPort RelInPort;
extern TRelOutPort RelOutPort;
extern TRelInPortL RelInPortL;
extern TRelOutPortL RelOutPortL;
extern TRelInPortDWord RelInPortDWord;
extern TRelOutPortDWord RelOutPortDWord;

// True exactly when every one of the 33 entry points was found.
extern bool BRDLINKLoaded;

// Loads the library by its bare name through the system's library search and looks up every
// entry point. Does nothing once the table is complete; failures are silent.
void BindBRDLINK();

// The library's file name on this system, found through the dynamic loader's search
// (LD_LIBRARY_PATH, the cache, the system directories).
inline constexpr const char* BRDLINKFileName = "libBRDLINK.so";

// For tests only: the program never calls these. Tests bind stand-in libraries one after
// another in one process, which the bind-once rule would otherwise forbid.
// Makes later bindings load FileName (a bare name or a path) instead of the library's own
// name; nullptr restores the library's own name.
void SetLibraryNameForTesting(const char* FileName);
// Empties every entry, clears BRDLINKLoaded and restores the library's own name. Libraries
// already loaded stay loaded, as they always do.
void ResetForTesting();

} // namespace LLBRDLINK
