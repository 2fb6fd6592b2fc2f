/*
 * Reads the four session variables and decides whether to set QT_QPA_PLATFORM. It must run before
 * the application object exists, because the platform is picked when that object is made.
 */
#include "PlatformChoice.h"

#include <QtGlobal>

std::optional<QByteArray> ChoosePlatform(const TSessionEnvironment& Environment) {
    if (!Environment.QtQpaPlatform.isEmpty()) {
        return std::nullopt;
    }
    const bool wayland =
        Environment.XdgSessionType == "wayland" || !Environment.WaylandDisplay.isEmpty();
    // A Wayland session with no DISPLAY, for example one without XWayland, stays native.
    if (!wayland || Environment.Display.isEmpty()) {
        return std::nullopt;
    }
    return QByteArray("xcb");
}

TSessionEnvironment CurrentSessionEnvironment() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"),
            qgetenv("DISPLAY")};
}

void ApplyPlatformChoice() {
    if (const auto platform = ChoosePlatform(CurrentSessionEnvironment())) {
        qputenv("QT_QPA_PLATFORM", *platform);
    }
}
