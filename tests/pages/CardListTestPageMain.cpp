// Shows the card-list test page until its window is closed. With CARD_PAGE_CARDS set, the
// stand-in driver library that the loader finds by the driver's name is told to report that
// many cards before the page asks for them.

#include "CardListTestPage.h"
#include "LLBRDLINK.h"
#include "RunKitTestPage.h"
#include "system/DynamicLibrary.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The same library that the binding will load: a library is loaded once however often.
void SetStandInCardCount(const char* Count) {
    HMODULE library = LoadLibrary(QString::fromLatin1(LLBRDLINK::BRDLINKFileName));
    auto* setCount =
        library != nullptr
            ? reinterpret_cast<void (*)(std::int32_t)>(GetProcAddress(library, "StubSetNumCards"))
            : nullptr;
    if (setCount == nullptr) {
        std::fprintf(stderr, "no stand-in driver library to set the card count in\n");
        std::exit(2);
    }
    setCount(static_cast<std::int32_t>(std::strtol(Count, nullptr, 10)));
}

} // namespace

int main() {
    if (const char* count = std::getenv("CARD_PAGE_CARDS")) {
        SetStandInCardCount(count);
    }
    return RunKitTestPage<TCardListTestPage>();
}
