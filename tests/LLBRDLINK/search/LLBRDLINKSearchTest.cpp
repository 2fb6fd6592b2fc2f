// The driver library found by its own bare name through the dynamic loader's search. The
// loader reads LD_LIBRARY_PATH once, at the start of a process, so this runs as a program of
// its own, started with LD_LIBRARY_PATH naming the directory of the complete stand-in.

#include "LLBRDLINK.h"

#include <cstdint>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* StandInPath = BRDLINK_STANDIN_COMPLETE_PATH;

TEST(LLBRDLINKSearch, FindsTheLibraryByItsBareNameOnTheSearchPath) {
    ASSERT_EQ(dlopen(StandInPath, RTLD_NOW | RTLD_NOLOAD), nullptr) << "loaded before binding";

    LLBRDLINK::BindBRDLINK();

    EXPECT_TRUE(LLBRDLINK::BRDLINKLoaded);
    void* StandIn = dlopen(StandInPath, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(StandIn, nullptr) << "the binding did not load the stand-in on the search path";
    EXPECT_EQ(reinterpret_cast<void*>(LLBRDLINK::GetNumCards), dlsym(StandIn, "GetNumCards"));
    EXPECT_EQ(reinterpret_cast<void*>(LLBRDLINK::RelOutPortDWord),
              dlsym(StandIn, "RelOutPortDWord"));
    auto* SetNumCards = reinterpret_cast<void (*)(std::int32_t)>(dlsym(StandIn, "StubSetNumCards"));
    ASSERT_NE(SetNumCards, nullptr);
    SetNumCards(4);
    ASSERT_NE(LLBRDLINK::GetNumCards, nullptr);
    EXPECT_EQ(LLBRDLINK::GetNumCards(), 4);
}

} // namespace
