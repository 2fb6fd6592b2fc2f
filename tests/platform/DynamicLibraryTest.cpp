#include "system/DynamicLibrary.h"
#include "TestSupport.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

using TGetNumCards = int (*)();
using TCos = double (*)(double);

// The card count that tests/data/StubLibrary.cpp answers.
constexpr int kStubCardCount = 3;

} // namespace

TEST(DynamicLibrary, LoadsByFullPathAndCallsAnExport) {
    const HMODULE module = LoadLibrary(QStringLiteral(STUB_LIBRARY_PATH));
    ASSERT_NE(module, nullptr) << dlerror();
    void* proc = GetProcAddress(module, "GetNumCards");
    ASSERT_NE(proc, nullptr);
    EXPECT_EQ(reinterpret_cast<TGetNumCards>(proc)(), kStubCardCount);
}

TEST(DynamicLibrary, LoadingAgainGivesTheSameHandle) {
    const HMODULE first = LoadLibrary(QStringLiteral(STUB_LIBRARY_PATH));
    const HMODULE second = LoadLibrary(QStringLiteral(STUB_LIBRARY_PATH));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
}

TEST(DynamicLibrary, KeepsTheLibrarysSymbolsToItself) {
    const HMODULE module = LoadLibrary(QStringLiteral(STUB_LIBRARY_PATH));
    ASSERT_NE(module, nullptr);
    ASSERT_NE(GetProcAddress(module, "StubCardLibraryOnly"), nullptr);
    // Loaded with global symbols, its exports would be visible to every later look-up.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "StubCardLibraryOnly"), nullptr);
}

TEST(DynamicLibrary, BareNameGoesThroughTheLoadersSearch) {
    const HMODULE module = LoadLibrary(QStringLiteral("libm.so.6"));
    ASSERT_NE(module, nullptr) << dlerror();
    void* proc = GetProcAddress(module, "cos");
    ASSERT_NE(proc, nullptr);
    const auto cosine = reinterpret_cast<TCos>(proc);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_DOUBLE_EQ(cosine(3.14159265358979323846), -1.0);
}

TEST(DynamicLibrary, MissingSymbolGivesNull) {
    const HMODULE module = LoadLibrary(QStringLiteral(STUB_LIBRARY_PATH));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(GetProcAddress(module, "WDGStop"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "getnumcards"), nullptr) << "look-ups are case-sensitive";
    EXPECT_EQ(GetProcAddress(module, ""), nullptr);
    EXPECT_EQ(GetProcAddress(module, nullptr), nullptr);
    // A null handle must not turn into a search of every loaded object.
    EXPECT_EQ(GetProcAddress(nullptr, "GetNumCards"), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "cos"), nullptr);
}

// As the classic look-up does, only the library's own exports count, not those of the
// libraries it links: the stand-in lacks WDGStop, which a library it links defines.
TEST(DynamicLibrary, NameOfALinkedLibraryIsNotTheLibrarysOwn) {
    const HMODULE module = LoadLibrary(QStringLiteral(BRDLINK_STANDIN_BORROWED_WDGSTOP_PATH));
    ASSERT_NE(module, nullptr) << dlerror();
    ASSERT_NE(dlsym(module, "WDGStop"), nullptr) << "the linked library should answer WDGStop";
    EXPECT_EQ(GetProcAddress(module, "WDGStop"), nullptr);
    EXPECT_NE(GetProcAddress(module, "WDGStart"), nullptr);
}

// Every library that cannot be loaded gives 0 without an exception.
struct UnloadableCase {
    const char* Name;
    QString FileName;
};

class DynamicLibraryUnloadable : public ::testing::TestWithParam<UnloadableCase> {};

TEST_P(DynamicLibraryUnloadable, GivesZeroWithoutThrowing) {
    HMODULE module = reinterpret_cast<HMODULE>(1);
    EXPECT_NO_THROW(module = LoadLibrary(GetParam().FileName));
    EXPECT_EQ(module, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DynamicLibraryUnloadable,
    ::testing::Values(
        UnloadableCase{"MissingBareName", QStringLiteral("NoSuchDriverLibrary.dll")},
        UnloadableCase{"MissingFullPath", QStringLiteral(TEST_DATA_DIR "/NoSuchLibrary.so")},
        UnloadableCase{"NotALibrary", QStringLiteral(TEST_DATA_DIR "/offscreen.json")},
        UnloadableCase{"Directory", QStringLiteral(TEST_DATA_DIR)},
        // An empty name would otherwise give the program's own handle.
        UnloadableCase{"EmptyName", QString()},
        // Resolved lazily, it would load and end the process at its first call.
        UnloadableCase{"UnresolvedSymbol", QStringLiteral(STUB_UNRESOLVED_LIBRARY_PATH)}),
    [](const ::testing::TestParamInfo<UnloadableCase>& info) { return info.param.Name; });
