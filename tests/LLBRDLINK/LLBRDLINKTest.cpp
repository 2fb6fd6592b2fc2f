#include "LLBRDLINK.h"

#include "BrdlinkStandIn.h"
#include "TestSupport.h"

#include <array>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string_view>

// The library's own name (found nowhere on this system) and a path where nothing is. Outside
// the unnamed namespace so that the cases print as their names.
struct LLBRDLINKMissingCase {
    const char* Name;
    const char* FileName;
};

namespace {

using Kind = BrdlinkStandIn::Kind;

// One entry point: its exported name and what the table variable of that name now holds.
struct TEntryCase {
    const char* Name;
    void* (*Bound)();
};

template <auto& Entry> void* BoundOf() {
    return reinterpret_cast<void*>(Entry);
}

#define ENTRY(Entry) TEntryCase(#Entry, &BoundOf<LLBRDLINK::Entry>)

// The driver's 33 exported names, written out here independently of the binding's table.
const std::array<TEntryCase, 33> EntryCases{
    ENTRY(GetNumCards),
    ENTRY(QueryCardInfo),
    ENTRY(QueryBARBase),
    ENTRY(WaitForIRQ),
    ENTRY(COSWaitForIRQ),
    ENTRY(WDGHandleIRQ),
    ENTRY(AbortRequest),
    ENTRY(CloseCard),
    ENTRY(WDGInit),
    ENTRY(WDGSetTimeout),
    ENTRY(WDGSetResetDuration),
    ENTRY(WDGPet),
    ENTRY(WDGReadTemp),
    ENTRY(WDGReadStatus),
    ENTRY(WDGStart),
    ENTRY(WDGStop),
    ENTRY(EmergencyReboot),
    ENTRY(InPortB),
    ENTRY(OutPortB),
    ENTRY(InPort),
    ENTRY(OutPort),
    ENTRY(InPortL),
    ENTRY(OutPortL),
    ENTRY(InPortDWord),
    ENTRY(OutPortDWord),
    ENTRY(RelInPortB),
    ENTRY(RelOutPortB),
    ENTRY(RelInPort),
    ENTRY(RelOutPort),
    ENTRY(RelInPortL),
    ENTRY(RelOutPortL),
    ENTRY(RelInPortDWord),
    ENTRY(RelOutPortDWord),
};

#undef ENTRY

// A second copy of the complete stand-in that only the bind-once test names, so that whether
// it was ever loaded can be seen.
constexpr const char* SecondCompletePath = BRDLINK_STANDIN_SECOND_PATH;

// The address of Name in the library at Path, asked of the dynamic loader directly.
void* ExportOf(const char* Path, const char* Name) {
    void* Library = dlopen(Path, RTLD_NOW | RTLD_LOCAL);
    return Library != nullptr ? dlsym(Library, Name) : nullptr;
}

bool IsLoaded(const char* Path) {
    return dlopen(Path, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

// Every entry holds the address that the library at Path exports under the entry's name;
// Except, when given, must be empty instead.
void ExpectEntriesFrom(const char* Path, const char* Except = nullptr) {
    for (const TEntryCase& Entry : EntryCases) {
        if (Except != nullptr && std::string_view(Entry.Name) == Except) {
            EXPECT_EQ(Entry.Bound(), nullptr) << Entry.Name;
            continue;
        }
        void* Exported = ExportOf(Path, Entry.Name);
        ASSERT_NE(Exported, nullptr) << Path << " lacks " << Entry.Name;
        EXPECT_EQ(Entry.Bound(), Exported) << Entry.Name;
    }
}

void ExpectAllEntriesEmpty() {
    for (const TEntryCase& Entry : EntryCases) {
        EXPECT_EQ(Entry.Bound(), nullptr) << Entry.Name;
    }
}

class LLBRDLINKBinding : public ::testing::Test {
protected:
    void TearDown() override { LLBRDLINK::ResetForTesting(); }
};

TEST_F(LLBRDLINKBinding, CompleteLibraryFillsEveryEntryAndSetsTheFlag) {
    const BrdlinkStandIn StandIn(Kind::Complete);
    const char* Path = BrdlinkStandIn::PathOf(Kind::Complete);

    EXPECT_NO_THROW(LLBRDLINK::BindBRDLINK());

    EXPECT_TRUE(LLBRDLINK::BRDLINKLoaded);
    ExpectEntriesFrom(Path);
    // The count comes from the library, through the bound entry.
    ASSERT_NE(LLBRDLINK::GetNumCards, nullptr);
    for (const std::int32_t Count : {3, 0, -1}) {
        StandIn.SetNumCards(Count);
        EXPECT_EQ(LLBRDLINK::GetNumCards(), Count);
    }
    EXPECT_EQ(StandIn.NumCardsCalls(), 3);
}

TEST_F(LLBRDLINKBinding, LibraryWithoutWDGStopSetsTheOthersButNotTheFlag) {
    const BrdlinkStandIn StandIn(Kind::WithoutWDGStop);
    const char* Path = BrdlinkStandIn::PathOf(Kind::WithoutWDGStop);
    ASSERT_EQ(ExportOf(Path, "WDGStop"), nullptr) << "the stand-in should lack WDGStop";

    EXPECT_NO_THROW(LLBRDLINK::BindBRDLINK());

    EXPECT_FALSE(LLBRDLINK::BRDLINKLoaded);
    // WDGStop is the 16th of 33: the look-ups after it were made all the same.
    ExpectEntriesFrom(Path, "WDGStop");
    StandIn.SetNumCards(2);
    ASSERT_NE(LLBRDLINK::GetNumCards, nullptr);
    EXPECT_EQ(LLBRDLINK::GetNumCards(), 2);
}

// The loader finds WDGStop in the library that the stand-in links; the binding must not take
// it, as it is none of the driver's own.
TEST_F(LLBRDLINKBinding, NameDefinedOnlyByALinkedLibraryIsNotBound) {
    const BrdlinkStandIn StandIn(Kind::BorrowsWDGStop);
    const char* Path = BrdlinkStandIn::PathOf(Kind::BorrowsWDGStop);
    ASSERT_NE(ExportOf(Path, "WDGStop"), nullptr) << "the linked library should answer WDGStop";

    LLBRDLINK::BindBRDLINK();

    EXPECT_FALSE(LLBRDLINK::BRDLINKLoaded);
    EXPECT_EQ(LLBRDLINK::WDGStop, nullptr);
    ASSERT_NE(LLBRDLINK::GetNumCards, nullptr);
    StandIn.SetNumCards(4);
    EXPECT_EQ(LLBRDLINK::GetNumCards(), 4);
}

TEST_F(LLBRDLINKBinding, IncompleteBindingIsRepeatedByTheNextCall) {
    const BrdlinkStandIn StandIn(Kind::WithoutWDGStop);
    LLBRDLINK::BindBRDLINK();
    ASSERT_FALSE(LLBRDLINK::BRDLINKLoaded);

    // The library was replaced by a complete one in the meantime.
    const char* CompletePath = BrdlinkStandIn::PathOf(Kind::Complete);
    LLBRDLINK::SetLibraryNameForTesting(CompletePath);
    LLBRDLINK::BindBRDLINK();

    EXPECT_TRUE(LLBRDLINK::BRDLINKLoaded);
    ExpectEntriesFrom(CompletePath);
}

class LLBRDLINKMissing : public ::testing::TestWithParam<LLBRDLINKMissingCase> {
protected:
    void TearDown() override { LLBRDLINK::ResetForTesting(); }
};

TEST_P(LLBRDLINKMissing, LeavesEverythingEmptyAndTriesAgainNextTime) {
    LLBRDLINK::ResetForTesting();
    LLBRDLINK::SetLibraryNameForTesting(GetParam().FileName);

    EXPECT_NO_THROW(LLBRDLINK::BindBRDLINK());
    EXPECT_FALSE(LLBRDLINK::BRDLINKLoaded);
    ExpectAllEntriesEmpty();
    LLBRDLINK::BindBRDLINK();
    EXPECT_FALSE(LLBRDLINK::BRDLINKLoaded);
    ExpectAllEntriesEmpty();

    // The library turned up since: the next call loads it.
    const char* CompletePath = BrdlinkStandIn::PathOf(Kind::Complete);
    LLBRDLINK::SetLibraryNameForTesting(CompletePath);
    LLBRDLINK::BindBRDLINK();
    EXPECT_TRUE(LLBRDLINK::BRDLINKLoaded);
    ExpectEntriesFrom(CompletePath);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LLBRDLINKMissing,
    ::testing::Values(LLBRDLINKMissingCase{"LibrarysOwnName", nullptr},
                      LLBRDLINKMissingCase{"MissingFile", BRDLINK_STANDIN_MISSING_PATH}),
    [](const ::testing::TestParamInfo<LLBRDLINKMissingCase>& info) { return info.param.Name; });

TEST_F(LLBRDLINKBinding, CompleteBindingIsNeverRedone) {
    const BrdlinkStandIn StandIn(Kind::Complete);
    const char* CompletePath = BrdlinkStandIn::PathOf(Kind::Complete);
    LLBRDLINK::BindBRDLINK();
    ASSERT_TRUE(LLBRDLINK::BRDLINKLoaded);
    ASSERT_FALSE(IsLoaded(SecondCompletePath));

    // Other libraries by other names: neither is loaded nor looked into.
    for (const char* Other : {SecondCompletePath, BrdlinkStandIn::PathOf(Kind::WithoutWDGStop),
                              BrdlinkStandIn::PathOf(Kind::Missing)}) {
        LLBRDLINK::SetLibraryNameForTesting(Other);
        LLBRDLINK::BindBRDLINK();
        EXPECT_TRUE(LLBRDLINK::BRDLINKLoaded) << Other;
        ExpectEntriesFrom(CompletePath);
    }
    EXPECT_FALSE(IsLoaded(SecondCompletePath));
}

} // namespace
