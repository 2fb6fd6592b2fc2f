// A stand-in for the maker's driver library, built as a real shared object named like it. It
// exports the 33 entry points (without WDGStop when STUB_WITHOUT_WDGSTOP is defined) and a
// few functions of its own with which a test sets the card count and sees how often the count
// was asked for. The other entry points do nothing worth calling.

#include <cstdint>

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::int32_t NumCards = 0;
std::int32_t NumCardsCalls = 0;

} // namespace

// Test controls.

STUB_EXPORT void StubSetNumCards(std::int32_t Count) {
    NumCards = Count;
}

STUB_EXPORT std::int32_t StubNumCardsCalls() {
    return NumCardsCalls;
}

// Back to no cards and no calls, as after loading.
STUB_EXPORT void StubReset() {
    NumCards = 0;
    NumCardsCalls = 0;
}

// The entry points.

STUB_EXPORT std::int32_t GetNumCards() {
    ++NumCardsCalls;
    return NumCards;
}

STUB_EXPORT std::int32_t QueryCardInfo(std::int32_t, void*, std::uint32_t) {
    return 0;
}
STUB_EXPORT std::uint32_t QueryBARBase(std::int32_t, std::int32_t) {
    return 0;
}
STUB_EXPORT std::int32_t WaitForIRQ(std::int32_t, std::uint32_t) {
    return 0;
}
STUB_EXPORT std::int32_t COSWaitForIRQ(std::int32_t, std::uint32_t) {
    return 0;
}
STUB_EXPORT std::int32_t WDGHandleIRQ(std::int32_t) {
    return 0;
}
STUB_EXPORT void AbortRequest(std::int32_t) {}
STUB_EXPORT void CloseCard(std::int32_t) {}
STUB_EXPORT std::int32_t WDGInit(std::int32_t) {
    return 0;
}
STUB_EXPORT std::int32_t WDGSetTimeout(std::int32_t, std::uint32_t) {
    return 0;
}
STUB_EXPORT std::int32_t WDGSetResetDuration(std::int32_t, std::uint32_t) {
    return 0;
}
STUB_EXPORT std::int32_t WDGPet(std::int32_t) {
    return 0;
}
STUB_EXPORT std::int32_t WDGReadTemp(std::int32_t) {
    return 0;
}
STUB_EXPORT std::uint32_t WDGReadStatus(std::int32_t) {
    return 0;
}
STUB_EXPORT std::int32_t WDGStart(std::int32_t) {
    return 0;
}
#ifndef STUB_WITHOUT_WDGSTOP
STUB_EXPORT std::int32_t WDGStop(std::int32_t) {
    return 0;
}
#endif
STUB_EXPORT void EmergencyReboot() {}
STUB_EXPORT std::uint8_t InPortB(std::uint16_t) {
    return 0;
}
STUB_EXPORT void OutPortB(std::uint16_t, std::uint8_t) {}
STUB_EXPORT std::uint16_t InPort(std::uint16_t) {
    return 0;
}
STUB_EXPORT void OutPort(std::uint16_t, std::uint16_t) {}
STUB_EXPORT std::uint32_t InPortL(std::uint16_t) {
    return 0;
}
STUB_EXPORT void OutPortL(std::uint16_t, std::uint32_t) {}
STUB_EXPORT std::uint32_t InPortDWord(std::uint16_t) {
    return 0;
}
STUB_EXPORT void OutPortDWord(std::uint16_t, std::uint32_t) {}
STUB_EXPORT std::uint8_t RelInPortB(std::int32_t, std::uint32_t) {
    return 0;
}
STUB_EXPORT void RelOutPortB(std::int32_t, std::uint32_t, std::uint8_t) {}
STUB_EXPORT std::uint16_t RelInPort(std::int32_t, std::uint32_t) {
    return 0;
}
STUB_EXPORT void RelOutPort(std::int32_t, std::uint32_t, std::uint16_t) {}
STUB_EXPORT std::uint32_t RelInPortL(std::int32_t, std::uint32_t) {
    return 0;
}
STUB_EXPORT void RelOutPortL(std::int32_t, std::uint32_t, std::uint32_t) {}
STUB_EXPORT std::uint32_t RelInPortDWord(std::int32_t, std::uint32_t) {
    return 0;
}
STUB_EXPORT void RelOutPortDWord(std::int32_t, std::uint32_t, std::uint32_t) {}
