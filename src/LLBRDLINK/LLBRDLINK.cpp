#include "LLBRDLINK.h"

#include "system/DynamicLibrary.h"

#include <QFile>
#include <array>
#include <string>
#include <type_traits>

namespace LLBRDLINK {

TGetNumCards GetNumCards = nullptr;
TQueryCardInfo QueryCardInfo = nullptr;
TQueryBARBase QueryBARBase = nullptr;
TWaitForIRQ WaitForIRQ = nullptr;
TCOSWaitForIRQ COSWaitForIRQ = nullptr;
TWDGHandleIRQ WDGHandleIRQ = nullptr;
TAbortRequest AbortRequest = nullptr;
TCloseCard CloseCard = nullptr;
TWDGInit WDGInit = nullptr;
TWDGSetTimeout WDGSetTimeout = nullptr;
TWDGSetResetDuration WDGSetResetDuration = nullptr;
TWDGPet WDGPet = nullptr;
TWDGReadTemp WDGReadTemp = nullptr;
TWDGReadStatus WDGReadStatus = nullptr;
TWDGStart WDGStart = nullptr;
TWDGStop WDGStop = nullptr;
TEmergencyReboot EmergencyReboot = nullptr;
TInPortB InPortB = nullptr;
TOutPortB OutPortB = nullptr;
TInPort InPort = nullptr;
TOutPort OutPort = nullptr;
TInPortL InPortL = nullptr;
TOutPortL OutPortL = nullptr;
TInPortDWord InPortDWord = nullptr;
TOutPortDWord OutPortDWord = nullptr;
TRelInPortB RelInPortB = nullptr;
TRelOutPortB RelOutPortB = nullptr;
TRelInPort RelInPort = nullptr;
TRelOutPort RelOutPort = nullptr;
TRelInPortL RelInPortL = nullptr;
TRelOutPortL RelOutPortL = nullptr;
TRelInPortDWord RelInPortDWord = nullptr;
TRelOutPortDWord RelOutPortDWord = nullptr;

bool BRDLINKLoaded = false;

namespace {

// An exported name and the variable that receives its address (nullptr when missing).
struct TEntryPoint {
    const char* Name;
    void (*Store)(void* Address);
};

// Stores a looked-up address into the entry variable Entry.
template <auto& Entry> void StoreInto(void* Address) {
    Entry = reinterpret_cast<std::remove_reference_t<decltype(Entry)>>(Address);
}

#define BRDLINK_ENTRY(Entry)                                                                       \
    TEntryPoint {                                                                                  \
#Entry, &StoreInto < Entry>                                                                \
    }

// In the order in which they are looked up.
const std::array<TEntryPoint, 33> EntryPoints{
    BRDLINK_ENTRY(GetNumCards),
    BRDLINK_ENTRY(QueryCardInfo),
    BRDLINK_ENTRY(QueryBARBase),
    BRDLINK_ENTRY(WaitForIRQ),
    BRDLINK_ENTRY(COSWaitForIRQ),
    BRDLINK_ENTRY(WDGHandleIRQ),
    BRDLINK_ENTRY(AbortRequest),
    BRDLINK_ENTRY(CloseCard),
    BRDLINK_ENTRY(WDGInit),
    BRDLINK_ENTRY(WDGSetTimeout),
    BRDLINK_ENTRY(WDGSetResetDuration),
    BRDLINK_ENTRY(WDGPet),
    BRDLINK_ENTRY(WDGReadTemp),
    BRDLINK_ENTRY(WDGReadStatus),
    BRDLINK_ENTRY(WDGStart),
    BRDLINK_ENTRY(WDGStop),
    BRDLINK_ENTRY(EmergencyReboot),
    BRDLINK_ENTRY(InPortB),
    BRDLINK_ENTRY(OutPortB),
    BRDLINK_ENTRY(InPort),
    BRDLINK_ENTRY(OutPort),
    BRDLINK_ENTRY(InPortL),
    BRDLINK_ENTRY(OutPortL),
    BRDLINK_ENTRY(InPortDWord),
    BRDLINK_ENTRY(OutPortDWord),
    BRDLINK_ENTRY(RelInPortB),
    BRDLINK_ENTRY(RelOutPortB),
    BRDLINK_ENTRY(RelInPort),
    BRDLINK_ENTRY(RelOutPort),
    BRDLINK_ENTRY(RelInPortL),
    BRDLINK_ENTRY(RelOutPortL),
    BRDLINK_ENTRY(RelInPortDWord),
    BRDLINK_ENTRY(RelOutPortDWord),
};

#undef BRDLINK_ENTRY

// The name that BindBRDLINK loads; only tests change it.
std::string& LibraryName() {
    static std::string Name{BRDLINKFileName};
    return Name;
}

} // namespace

void BindBRDLINK() {
    if (BRDLINKLoaded) {
        return;
    }
    // The module handle is not kept: the library stays loaded for the rest of the run.
    const HMODULE Library = LoadLibrary(QFile::decodeName(LibraryName().c_str()));
    if (Library == nullptr) {
        return;
    }
    // Every name is looked up, also after a miss, so an incomplete library still fills what
    // it has.
    bool AllFound = true;
    for (const TEntryPoint& Entry : EntryPoints) {
        void* Address = GetProcAddress(Library, Entry.Name);
        Entry.Store(Address);
        AllFound = AllFound && Address != nullptr;
    }
    BRDLINKLoaded = AllFound;
}

void SetLibraryNameForTesting(const char* FileName) {
    LibraryName() = FileName != nullptr ? FileName : BRDLINKFileName;
}

void ResetForTesting() {
    for (const TEntryPoint& Entry : EntryPoints) {
        Entry.Store(nullptr);
    }
    BRDLINKLoaded = false;
    SetLibraryNameForTesting(nullptr);
}

} // namespace LLBRDLINK
