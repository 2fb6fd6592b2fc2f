#include "BrdlinkStandIn.h"

#include "LLBRDLINK.h"

#include <QString>
#include <gtest/gtest.h>

BrdlinkStandIn::BrdlinkStandIn(Kind Which) {
    LLBRDLINK::ResetForTesting();
    LLBRDLINK::SetLibraryNameForTesting(PathOf(Which));
    if (Which == Kind::Missing) {
        return;
    }
    // The same path gives the same loaded object as the binding's, so the controls reach the
    // functions that the table will point to. A library stays loaded between tests, so its
    // count and call counter start again here.
    FLibrary = LoadLibrary(QString::fromUtf8(PathOf(Which)));
    if (FLibrary == nullptr) {
        ADD_FAILURE() << "the stand-in driver library " << PathOf(Which) << " cannot be loaded";
        return;
    }
    if (auto* Reset = reinterpret_cast<void (*)()>(Export("StubReset"))) {
        Reset();
    }
}

BrdlinkStandIn::~BrdlinkStandIn() {
    LLBRDLINK::ResetForTesting();
}

void BrdlinkStandIn::SetNumCards(std::int32_t Count) const {
    if (auto* Set = reinterpret_cast<void (*)(std::int32_t)>(Export("StubSetNumCards"))) {
        Set(Count);
    }
}

std::int32_t BrdlinkStandIn::NumCardsCalls() const {
    if (FLibrary == nullptr) {
        return 0;
    }
    auto* Calls = reinterpret_cast<std::int32_t (*)()>(Export("StubNumCardsCalls"));
    return Calls != nullptr ? Calls() : 0;
}

const char* BrdlinkStandIn::PathOf(Kind Which) {
    switch (Which) {
    case Kind::Complete:
        return BRDLINK_STANDIN_COMPLETE_PATH;
    case Kind::WithoutWDGStop:
        return BRDLINK_STANDIN_WITHOUT_WDGSTOP_PATH;
    case Kind::BorrowsWDGStop:
        return BRDLINK_STANDIN_BORROWED_WDGSTOP_PATH;
    case Kind::Missing:
        return BRDLINK_STANDIN_MISSING_PATH;
    }
    return BRDLINK_STANDIN_MISSING_PATH;
}

void* BrdlinkStandIn::Export(const char* Name) const {
    if (FLibrary == nullptr) {
        ADD_FAILURE() << "no stand-in driver library is loaded to call " << Name;
        return nullptr;
    }
    void* Address = GetProcAddress(FLibrary, Name);
    if (Address == nullptr) {
        ADD_FAILURE() << "the stand-in driver library has no " << Name;
    }
    return Address;
}
